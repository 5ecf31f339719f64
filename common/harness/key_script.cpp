/*
 * Parses the text of a key script into tokens and plays them back as key presses, one at a time,
 * as the program looks at its keyboard. The parser checks the whole script first and throws at the
 * first error, so the typist can rely on well-formed tokens, such as answer rules that hold at
 * least one item. Playing a key marks it outstanding and leaves the position where it is; the
 * position moves on once the key is reported taken. An answer block keeps the position on its one
 * token and tracks the progress of its rules in counters of its own.
 */
#include "common/harness/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace kav {

namespace {

struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

KeyEvent make(KeyCode code, char ch = 0) {
  KeyEvent k;
  k.code = code;
  k.ch = ch;
  return k;
}

// The names are matched exactly, case included. Quote and Lt stand for characters that open a text
// or a form when they are written bare, and Space for one that merely separates words.
const std::array<NamedKey, 27> kNamedKeys = {{
    {"Enter", make(KeyCode::Enter)},       {"Space", make(KeyCode::Char, ' ')},
    {"Esc", make(KeyCode::Escape)},        {"Backspace", make(KeyCode::Backspace)},
    {"Tab", make(KeyCode::Tab)},           {"Quote", make(KeyCode::Char, '"')},
    {"Lt", make(KeyCode::Char, '<')},      {"Up", make(KeyCode::Up)},
    {"Down", make(KeyCode::Down)},         {"Left", make(KeyCode::Left)},
    {"Right", make(KeyCode::Right)},       {"KP8", make(KeyCode::Keypad8)},
    {"KP2", make(KeyCode::Keypad2)},       {"F1", make(KeyCode::F1)},
    {"F2", make(KeyCode::F2)},             {"F3", make(KeyCode::F3)},
    {"F4", make(KeyCode::F4)},             {"F5", make(KeyCode::F5)},
    {"F6", make(KeyCode::F6)},             {"F7", make(KeyCode::F7)},
    {"F8", make(KeyCode::F8)},             {"F9", make(KeyCode::F9)},
    {"F10", make(KeyCode::F10)},           {"F11", make(KeyCode::F11)},
    {"F12", make(KeyCode::F12)},           {"Home", make(KeyCode::Home)},
    {"End", make(KeyCode::End)},
}};

// The parser goes straight on after a failed check as if the check had held, so this must not
// return.
[[noreturn]] void fail(int line, const std::string& what) {
  throw KeyScriptError("key script line " + std::to_string(line) + ": " + what);
}

// The whole text must be one number: "12a", "+5" and a value too large for 64 bits are refused,
// "-5" is taken. As "12a" still leaves 12 in `out`, a caller must not use `out` after a false.
bool parseInt(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// The words are views into `text`, so they are valid only as long as the characters behind it.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace

// Returns the tokens in script order, or throws KeyScriptError and returns nothing. Between
// tokens, blanks and line ends only separate, and '#' starts a comment that runs to the end of its
// line; inside a quoted text both are ordinary characters.
std::vector<ScriptToken> parseKeyScript(std::string_view s) {
  std::vector<ScriptToken> tokens;
  int line = 1;
  std::size_t i = 0;
  // Inside an <answer> block the keys, texts and monkeys go to the block's last rule.
  bool inAnswer = false;
  int answerLine = 0;
  // Takes each finished token except the <answer> itself. It captures `line` by reference, so an
  // error names the line the parser has reached, not the one where it started.
  const auto emit = [&tokens, &inAnswer, &line](ScriptToken t) {
    if (!inAnswer) {
      tokens.push_back(std::move(t));
      return;
    }
    const bool typed = t.kind == ScriptToken::Kind::Key || t.kind == ScriptToken::Kind::Text ||
                       t.kind == ScriptToken::Kind::Monkey;
    if (!typed) fail(line, "an <answer> block holds only <on \"TEXT\"> and the keys, texts and monkeys after it");
    // While a block is open nothing else is added to `tokens`, so its last element is the <answer>
    // token.
    std::vector<AnswerRule>& rules = tokens.back().rules;
    if (rules.empty()) fail(line, "keys in an <answer> block before its first <on \"TEXT\">");
    rules.back().items.push_back(std::move(t));
  };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\n') { ++line; ++i; continue; }
    if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
    if (c == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '"') {
      std::size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) fail(line, "a text without its closing quote");
      ScriptToken t;
      t.kind = ScriptToken::Kind::Text;
      t.text = std::string(s.substr(i + 1, close - i - 1));
      // A quoted text may span lines. They are counted before the token is emitted so that later
      // errors still name the right line.
      for (char ch : t.text) if (ch == '\n') ++line;
      // An empty text types nothing and is dropped. In an <answer> block it therefore doesn't
      // count as an item, and an <on> followed by nothing else is refused at </answer>.
      if (!t.text.empty()) emit(std::move(t));
      i = close + 1;
      continue;
    }
    if (c == '<') {
      // <when "TEXT"> may hold blanks and '>' inside its quotes.
      std::size_t close;
      std::size_t quote = s.find('"', i);
      std::size_t firstClose = s.find('>', i);
      // A quote belongs to this form only if it comes before the first '>'. In <when "A > B"> the
      // search for the end restarts after the second quote and finds the last '>'; in <Up> "A" the
      // quote is part of the next text.
      if (quote != std::string_view::npos && firstClose != std::string_view::npos && quote < firstClose) {
        std::size_t endQuote = s.find('"', quote + 1);
        if (endQuote == std::string_view::npos) fail(line, "a <when> without its closing quote");
        close = s.find('>', endQuote);
      } else {
        close = firstClose;
      }
      if (close == std::string_view::npos) fail(line, "a '<' form without its closing '>'");
      std::string_view body = s.substr(i + 1, close - i - 1);
      i = close + 1;
      ScriptToken t;
      // Takes everything between the first and the last quote of the form.
      const auto quoted = [&body, &line](const char* form) {
        std::size_t q1 = body.find('"');
        std::size_t q2 = body.rfind('"');
        if (q1 == std::string_view::npos || q2 == q1) fail(line, std::string("<") + form + "> needs a quoted text");
        return std::string(body.substr(q1 + 1, q2 - q1 - 1));
      };
      // Looks only at the part before the first quote, so words inside the quoted text cannot be
      // mistaken for the form's name. Gives an empty view for an empty form, which is reported
      // further down.
      const auto firstWord = [&body]() {
        auto words = splitWords(body.substr(0, std::min(body.find('"'), body.size())));
        return words.empty() ? std::string_view() : words[0];
      };
      if (body == "/answer") {
        if (!inAnswer) fail(line, "an </answer> without its <answer>");
        // An <on> without items is refused here because answerLook indexes a rule's items without
        // checking that there are any.
        for (const AnswerRule& rule : tokens.back().rules) {
          if (rule.items.empty()) fail(line, "an <on \"" + rule.prompt + "\"> with no keys after it");
        }
        inAnswer = false;
        continue;
      }
      if (firstWord() == "answer") {
        if (inAnswer) fail(line, "an <answer> block inside another");
        auto words = splitWords(body.substr(0, std::min(body.find('"'), body.size())));
        t.kind = ScriptToken::Kind::Answer;
        std::string_view rest;
        // Without "until" the token's text stays empty, and onEmptyLook then has nothing to end
        // the block on: it lasts for the rest of the run. A limit is read only after an "until"
        // text.
        if (words.size() == 2 && words[1] == "until") {
          t.text = quoted("answer until");
          rest = body.substr(body.rfind('"') + 1);
        } else if (words.size() != 1 || body.find('"') != std::string_view::npos) {
          fail(line, "unknown form <" + std::string(body) + ">");
        }
        // "within N": the block types at most N keys, after which it holds back like an unmet
        // <when>, so a run that never shows its end text stalls instead of taking keys forever.
        auto limit = splitWords(rest);
        if (!limit.empty()) {
          if (limit.size() != 2 || limit[0] != "within" || !parseInt(limit[1], t.count) || t.count <= 0)
            fail(line, "unknown form <" + std::string(body) + ">");
        }
        // Pushed directly, not through emit: the block is itself the token that later items are
        // stored in.
        tokens.push_back(std::move(t));
        inAnswer = true;
        // Kept for the check after the loop, which would otherwise name the script's last line
        // instead of the one where the block opened.
        answerLine = line;
        continue;
      }
      if (firstWord() == "on") {
        if (!inAnswer) fail(line, "an <on \"TEXT\"> outside an <answer> block");
        AnswerRule rule;
        rule.prompt = quoted("on");
        tokens.back().rules.push_back(std::move(rule));
        continue;
      }
      if (body.rfind("when", 0) == 0) {
        std::size_t q1 = body.find('"');
        std::size_t q2 = body.rfind('"');
        if (q1 == std::string_view::npos || q2 == q1) fail(line, "<when> needs a quoted text");
        // The test above matches a mere prefix, so a form such as <whenever "X"> gets this far and
        // is refused here.
        if (!splitWords(body.substr(0, q1)).size() || splitWords(body.substr(0, q1))[0] != "when")
          fail(line, "unknown form <" + std::string(body) + ">");
        t.kind = ScriptToken::Kind::When;
        t.text = std::string(body.substr(q1 + 1, q2 - q1 - 1));
        emit(std::move(t));
        continue;
      }
      auto words = splitWords(body);
      if (words.empty()) fail(line, "an empty '<>' form");
      if (words[0] == "wait") {
        if (words.size() != 2 || !parseInt(words[1], t.number) || t.number < 0)
          fail(line, "<wait N> needs a number of milliseconds");
        t.kind = ScriptToken::Kind::Wait;
      } else if (words[0] == "shot") {
        if (words.size() != 2) fail(line, "<shot NAME> needs a name");
        // The permitted characters include no path separator, and "." and ".." are refused as
        // whole names, so the name cannot lead to another directory.
        for (char ch : words[1])
          if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.') ||
              words[1] == "." || words[1] == "..")
            fail(line, "a shot name may hold only letters, digits, '_', '-' and '.'");
        t.kind = ScriptToken::Kind::Shot;
        t.text = std::string(words[1]);
      } else if (words[0] == "monkey") {
        if (words.size() != 3 || !parseInt(words[1], t.number) || !parseInt(words[2], t.count) || t.count < 0)
          fail(line, "<monkey SEED COUNT> needs two numbers");
        t.kind = ScriptToken::Kind::Monkey;
      } else {
        if (words.size() != 1) fail(line, "unknown form <" + std::string(body) + ">");
        bool found = false;
        for (const auto& named : kNamedKeys) {
          if (named.name == words[0]) {
            t.kind = ScriptToken::Kind::Key;
            t.key = named.key;
            found = true;
            break;
          }
        }
        if (!found) fail(line, "unknown key <" + std::string(words[0]) + ">");
      }
      emit(std::move(t));
      continue;
    }
    // A bare character must stand alone between blanks: "Y N" is two keys, while "YN" and "Y<Up>"
    // are errors.
    std::size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::string_view word = s.substr(start, i - start);
    if (word.size() != 1 || static_cast<unsigned char>(word[0]) < 33 || static_cast<unsigned char>(word[0]) > 126)
      fail(line, "'" + std::string(word) + "' is not a single visible character");
    ScriptToken t;
    t.kind = ScriptToken::Kind::Key;
    t.key = make(KeyCode::Char, word[0]);
    emit(std::move(t));
  }
  if (inAnswer) fail(answerLine, "an <answer> without its </answer>");
  return tokens;
}

// The 26 characters and four further keys give picks 0 to 29: pick 6 is 'B', 26 is Space, 27
// Enter, 28 Up and 29 Down. The arithmetic is unsigned, so it wraps for any seed, negative ones
// included.
KeyEvent monkeyKey(std::int64_t seed, std::int64_t index) {
  static constexpr std::string_view kChars = "123456BCDEFLORSWbcdeflorsw";
  // splitmix64 of the seed and the index: the same key whatever came before it.
  std::uint64_t z = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  std::uint64_t pick = z % (kChars.size() + 4);
  if (pick < kChars.size()) return make(KeyCode::Char, kChars[static_cast<std::size_t>(pick)]);
  switch (pick - kChars.size()) {
    case 0: return make(KeyCode::Char, ' ');
    case 1: return make(KeyCode::Enter);
    case 2: return make(KeyCode::Up);
    default: return make(KeyCode::Down);
  }
}

std::string ScriptPosition::encode() const { return std::to_string(token) + ":" + std::to_string(sub); }

// Reads "12:3" as token 12, key 3. Anything malformed or negative gives the default position; both
// numbers go through locals so that a half-read text changes neither field.
ScriptPosition ScriptPosition::decode(std::string_view text) {
  ScriptPosition p;
  std::size_t colon = text.find(':');
  std::int64_t token = 0;
  std::int64_t sub = 0;
  if (colon != std::string_view::npos && parseInt(text.substr(0, colon), token) &&
      parseInt(text.substr(colon + 1), sub) && token >= 0 && sub >= 0) {
    p.token = static_cast<std::size_t>(token);
    p.sub = sub;
  }
  return p;
}

KeyTypist::KeyTypist(std::vector<ScriptToken> tokens, ScriptPosition start)
    : tokens_(std::move(tokens)), scripted_(true), pos_(start) {}

// Steps past one key, or past a token that types none. With the text "AB", the first call moves
// sub from 0 to 1 and stays; the second reaches the length 2 and goes to the next token at sub 0.
// The caller must make sure that the position is still inside the script.
void KeyTypist::advance(std::int64_t nowMillis) {
  const ScriptToken& t = tokens_[pos_.token];
  bool multi = t.kind == ScriptToken::Kind::Text || t.kind == ScriptToken::Kind::Monkey;
  std::int64_t length = t.kind == ScriptToken::Kind::Text ? static_cast<std::int64_t>(t.text.size()) : t.count;
  if (multi && ++pos_.sub < length) {
    reachedAt_ = nowMillis;
    return;
  }
  ++pos_.token;
  pos_.sub = 0;
  reachedAt_ = nowMillis;
}

// Counts from the position on, so a key pressed but not yet taken is still included. At sub 1 of
// "ABC" with <Enter> after it, the result is 2 + 1 = 3. An answer block counts as one, since how
// many keys it will type depends on the screen.
std::int64_t KeyTypist::keysLeft() const {
  std::int64_t left = 0;
  for (std::size_t k = pos_.token; k < tokens_.size(); ++k) {
    const ScriptToken& t = tokens_[k];
    const std::int64_t done = k == pos_.token ? pos_.sub : 0;
    switch (t.kind) {
      case ScriptToken::Kind::Key: left += 1; break;
      case ScriptToken::Kind::Answer: left += 1; break;
      case ScriptToken::Kind::Text: left += static_cast<std::int64_t>(t.text.size()) - done; break;
      case ScriptToken::Kind::Monkey: left += t.count - done; break;
      case ScriptToken::Kind::Wait:
      case ScriptToken::Kind::When:
      case ScriptToken::Kind::Shot: break;
    }
  }
  return left;
}

// Does nothing unless a key is outstanding, so repeated calls cannot skip a key.
void KeyTypist::keyTaken(std::int64_t nowMillis) {
  if (!outstanding_) return;
  outstanding_ = false;
  if (pos_.token < tokens_.size() && tokens_[pos_.token].kind == ScriptToken::Kind::Answer) {
    answerKeyTaken();
    return;
  }
  advance(nowMillis);
}

namespace {

// The key an item of an answer list types at its sub-th key, and how many keys it has.
KeyEvent answerItemKey(const ScriptToken& item, std::int64_t sub) {
  switch (item.kind) {
    case ScriptToken::Kind::Text: return make(KeyCode::Char, item.text[static_cast<std::size_t>(sub)]);
    case ScriptToken::Kind::Monkey: return monkeyKey(item.number, sub);
    default: return item.key;
  }
}

std::int64_t answerItemLength(const ScriptToken& item) {
  switch (item.kind) {
    case ScriptToken::Kind::Text: return static_cast<std::int64_t>(item.text.size());
    case ScriptToken::Kind::Monkey: return item.count;
    default: return 1;
  }
}

}  // namespace

// Chooses the rule to type from and presses its next key. A rule in the middle of a text goes on
// without looking at the screen; otherwise the first rule whose prompt is visible wins, so the
// order of the <on> forms matters, and an empty prompt, which always matches, shuts out the rules
// after it.
KeyTypist::Look KeyTypist::answerLook(const ScriptToken& block, ScreenProbe& probe) {
  // Adds zeroed counters on the first look at a block; on later looks the size is unchanged and
  // each rule keeps its progress.
  answerItem_.resize(block.rules.size(), 0);
  answerSub_.resize(block.rules.size(), 0);
  int rule = answerTyping_;
  if (rule < 0) {
    for (std::size_t r = 0; r < block.rules.size() && rule < 0; ++r) {
      const std::string& prompt = block.rules[r].prompt;
      if (prompt.empty() || probe.textVisible(prompt)) rule = static_cast<int>(r);
    }
  }
  if (rule < 0) return {};
  if (block.count > 0 && answerTyped_ >= block.count) return {};
  const auto r = static_cast<std::size_t>(rule);
  const ScriptToken& item = block.rules[r].items[answerItem_[r]];
  answerPressed_ = rule;
  outstanding_ = true;
  return {Outcome::Press, answerItemKey(item, answerSub_[r])};
}

// Moves the pressed rule on by one key. With the items "AB" and <Enter>, taking A holds the rule
// for B, taking B moves to <Enter>, and taking <Enter> wraps round to "AB" for the prompt's next
// showing.
void KeyTypist::answerKeyTaken() {
  if (answerPressed_ < 0) return;
  const ScriptToken& block = tokens_[pos_.token];
  const auto r = static_cast<std::size_t>(answerPressed_);
  const std::vector<ScriptToken>& items = block.rules[r].items;
  // A text goes on to its end before anything else is typed; a monkey gives one key a use.
  const ScriptToken& item = items[answerItem_[r]];
  const bool wholeItem = item.kind == ScriptToken::Kind::Text;
  if (++answerSub_[r] < answerItemLength(item)) {
    // A monkey keeps its place but releases the rule, so its next key needs the prompt to be
    // visible again.
    answerTyping_ = wholeItem ? answerPressed_ : -1;
  } else {
    answerSub_[r] = 0;
    answerItem_[r] = (answerItem_[r] + 1) % items.size();
    answerTyping_ = -1;
  }
  answerPressed_ = -1;
  ++answerTyped_;
}

// Gives the key at the position without moving anything, and none for a wait, when, shot or answer
// token, which need the clock or the screen.
std::optional<KeyEvent> KeyTypist::keyAtPosition() const {
  if (pos_.token >= tokens_.size()) return std::nullopt;
  const ScriptToken& t = tokens_[pos_.token];
  switch (t.kind) {
    case ScriptToken::Kind::Key: return t.key;
    case ScriptToken::Kind::Text:
      if (pos_.sub < static_cast<std::int64_t>(t.text.size()))
        return make(KeyCode::Char, t.text[static_cast<std::size_t>(pos_.sub)]);
      return std::nullopt;
    case ScriptToken::Kind::Monkey:
      if (pos_.sub < t.count) return monkeyKey(t.number, pos_.sub);
      return std::nullopt;
    default: return std::nullopt;
  }
}

// For a wait in which the program doesn't look at the keyboard: a key is pressed only if
// `trapTakes` accepts it, otherwise it stays for a later call. Tokens that type no key are not
// passed here; they are left to onEmptyLook.
KeyTypist::Look KeyTypist::onWaitWithoutLook(std::int64_t nowMillis,
                                             const std::function<bool(const KeyEvent&)>& trapTakes) {
  keyTaken(nowMillis);
  if (pos_.token < tokens_.size() && reachedAt_ < 0) reachedAt_ = nowMillis;
  std::optional<KeyEvent> key = keyAtPosition();
  if (!key || !trapTakes(*key)) return {};
  outstanding_ = true;
  return {Outcome::Press, *key};
}

// Passes every shot, elapsed wait and satisfied when in a single look, until a key is pressed or a
// token holds it back. Exhausted is returned only after the last key has been taken, because the
// position moves on only then.
KeyTypist::Look KeyTypist::onEmptyLook(std::int64_t nowMillis, ScreenProbe& probe) {
  // An empty keyboard means the key pressed last has been taken.
  keyTaken(nowMillis);
  while (pos_.token < tokens_.size()) {
    const ScriptToken& t = tokens_[pos_.token];
    if (reachedAt_ < 0) reachedAt_ = nowMillis;
    switch (t.kind) {
      case ScriptToken::Kind::Shot:
        probe.writeShot(t.text);
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::Wait:
        // Measured from the moment the token was reached: <wait 500> reached at 1000 holds until
        // 1500. Passing it restarts the clock, so consecutive waits add up.
        if (nowMillis - reachedAt_ < t.number) return {};
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::When:
        if (!probe.textVisible(t.text)) return {};
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::Monkey:
        if (t.count == 0) { advance(nowMillis); continue; }
        outstanding_ = true;
        return {Outcome::Press, monkeyKey(t.number, pos_.sub)};
      case ScriptToken::Kind::Text:
        // The parser makes no empty texts, but a start position handed in may lie past the end of
        // this one.
        if (pos_.sub >= static_cast<std::int64_t>(t.text.size())) { advance(nowMillis); continue; }
        outstanding_ = true;
        return {Outcome::Press, make(KeyCode::Char, t.text[static_cast<std::size_t>(pos_.sub)])};
      case ScriptToken::Kind::Key:
        outstanding_ = true;
        return {Outcome::Press, t.key};
      case ScriptToken::Kind::Answer:
        // The end text is not looked for in the middle of a text, so a started text is typed out
        // first. Leaving the block clears its counters, so the next one starts at its first items
        // with its own key limit.
        if (answerTyping_ < 0 && !t.text.empty() && probe.textVisible(t.text)) {
          answerItem_.clear();
          answerSub_.clear();
          answerTyped_ = 0;
          advance(nowMillis);
          continue;
        }
        return answerLook(t, probe);
    }
  }
  return {Outcome::Exhausted, {}};
}

}  // namespace kav
