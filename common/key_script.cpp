/*
 * Reads a key script into tokens and steps through them as a program asks for keys. The parser is
 * a single pass that picks a branch by the first character of each token and throws at the first
 * one it cannot read. The typist then works in pairs of steps: a look offers the key at pos_ and
 * marks it outstanding, and a later call that finds it taken moves pos_ on. Dumps, waits and
 * screen conditions are handled between keys, and only when the program finds its keyboard empty.
 */
#include "common/key_script.h"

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

// `ch` matters for KeyCode::Char; the other keys leave it at 0.
KeyEvent make(KeyCode code, char ch = 0) {
  KeyEvent k;
  k.code = code;
  k.ch = ch;
  return k;
}

// Searched from the front by exact name. The array's length is part of its type, so it has to grow
// with the list.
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

// Marked noreturn, so the code after a failed check may rely on the check having passed.
[[noreturn]] void fail(int line, const std::string& what) {
  throw KeyScriptError("key script line " + std::to_string(line) + ": " + what);
}

// Accepts a plain decimal number with an optional minus sign and nothing around it. It reports
// overflow as false too, since from_chars then returns an error.
bool parseInt(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at runs of white space and copies no characters, so the result must not outlive `text`.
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

std::vector<ScriptToken> parseKeyScript(std::string_view s) {
  std::vector<ScriptToken> tokens;
  int line = 1;
  std::size_t i = 0;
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
      // Line breaks inside the quotes are skipped with the text, so they are added to the count
      // here.
      for (char ch : t.text) if (ch == '\n') ++line;
      // A text of no characters would be a token without a key, so it is left out of the list.
      if (!t.text.empty()) tokens.push_back(std::move(t));
      i = close + 1;
      continue;
    }
    if (c == '<') {
      // <when "TEXT"> may hold blanks and '>' inside its quotes.
      std::size_t close;
      std::size_t quote = s.find('"', i);
      std::size_t firstClose = s.find('>', i);
      // Decides which '>' ends the form. In <when "a > b"> the quote comes before the first '>',
      // so the search resumes behind the closing quote; in <Tab> "x" the quote belongs to the next
      // token.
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
      if (body.rfind("when", 0) == 0) {
        std::size_t q1 = body.find('"');
        std::size_t q2 = body.rfind('"');
        if (q1 == std::string_view::npos || q2 == q1) fail(line, "<when> needs a quoted text");
        // The starting letters alone would also let <whenever "X"> through, so the first word has
        // to be exactly "when".
        if (!splitWords(body.substr(0, q1)).size() || splitWords(body.substr(0, q1))[0] != "when")
          fail(line, "unknown form <" + std::string(body) + ">");
        t.kind = ScriptToken::Kind::When;
        // The text keeps its blanks as written, since it is cut from the body rather than put
        // together from words.
        t.text = std::string(body.substr(q1 + 1, q2 - q1 - 1));
        tokens.push_back(std::move(t));
        continue;
      }
      auto words = splitWords(body);
      if (words.empty()) fail(line, "an empty '<>' form");
      if (words[0] == "wait") {
        // parseInt writes into the token itself, which is harmless because a failure throws and
        // the token is lost.
        if (words.size() != 2 || !parseInt(words[1], t.number) || t.number < 0)
          fail(line, "<wait N> needs a number of milliseconds");
        t.kind = ScriptToken::Kind::Wait;
      } else if (words[0] == "shot") {
        if (words.size() != 2) fail(line, "<shot NAME> needs a name");
        // Slashes are not in the allowed set, and "." and ".." are refused by name, so a shot name
        // is one plain file name.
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
        // An unknown first word gets one of two messages: with more words after it the form is
        // unknown, alone it is an unknown key.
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
      tokens.push_back(std::move(t));
      continue;
    }
    std::size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // The word reaches to the next blank, so neighbouring bare characters must be set apart: A B
    // is two keys and AB is an error. Longer runs belong in quotes.
    std::string_view word = s.substr(start, i - start);
    if (word.size() != 1 || static_cast<unsigned char>(word[0]) < 33 || static_cast<unsigned char>(word[0]) > 126)
      fail(line, "'" + std::string(word) + "' is not a single visible character");
    ScriptToken t;
    t.kind = ScriptToken::Kind::Key;
    t.key = make(KeyCode::Char, word[0]);
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Computes the key from seed and index alone, with no generator state to save; a position inside a
// monkey is therefore enough to carry on after a hand-over.
KeyEvent monkeyKey(std::int64_t seed, std::int64_t index) {
  static constexpr std::string_view kChars = "123456BCDEFLORSWbcdeflorsw";
  // splitmix64 of the seed and the index: the same key whatever came before it.
  std::uint64_t z = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Spreads the number over 30 choices. The first 26 index kChars, for example 0 gives '1', and
  // the last four fall to the switch below.
  std::uint64_t pick = z % (kChars.size() + 4);
  if (pick < kChars.size()) return make(KeyCode::Char, kChars[pick]);
  switch (pick - kChars.size()) {
    case 0: return make(KeyCode::Char, ' ');
    case 1: return make(KeyCode::Enter);
    case 2: return make(KeyCode::Up);
    default: return make(KeyCode::Down);
  }
}

std::string ScriptPosition::encode() const { return std::to_string(token) + ":" + std::to_string(sub); }

// Both numbers must be readable and not negative before either is used; otherwise the default
// position, token 0 and key 0, is returned. So "5:x" starts over rather than at token 5.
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

// Takes over the token list and marks the typist as scripted even when the list is empty. `start`
// is used as given, and a token past the end makes the first look report Exhausted.
KeyTypist::KeyTypist(std::vector<ScriptToken> tokens, ScriptPosition start)
    : tokens_(std::move(tokens)), scripted_(true), pos_(start) {}

// Steps to the next key of a text or monkey and otherwise to the next token, restarting the clock
// for waits. A <monkey 7 3> stays current while sub is 1 and 2, and gives way when it would reach
// 3. It reads tokens_ at pos_ unchecked, so it must not be called at the end.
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

// outstanding_ is cleared before moving on, so a second call for the same key has no effect.
void KeyTypist::keyTaken(std::int64_t nowMillis) {
  if (!outstanding_) return;
  outstanding_ = false;
  advance(nowMillis);
}

// Answers for tokens that type something; at a wait, condition or dump there is no key, and
// onWaitWithoutLook then presses nothing.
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

KeyTypist::Look KeyTypist::onWaitWithoutLook(std::int64_t nowMillis,
                                             const std::function<bool(const KeyEvent&)>& trapTakes) {
  // A key still outstanding is finished first, otherwise the same key would be offered again.
  keyTaken(nowMillis);
  if (pos_.token < tokens_.size() && reachedAt_ < 0) reachedAt_ = nowMillis;
  std::optional<KeyEvent> key = keyAtPosition();
  // The trap is asked before anything is marked, so a refusal leaves the typist as it was.
  if (!key || !trapTakes(*key)) return {};
  outstanding_ = true;
  return {Outcome::Press, *key};
}

KeyTypist::Look KeyTypist::onEmptyLook(std::int64_t nowMillis, ScreenProbe& probe) {
  // An empty keyboard means the key pressed last has been taken.
  keyTaken(nowMillis);
  // `continue` goes round this loop to the next token, while a return hands control back to the
  // program with pos_ still on the token that holds or presses.
  while (pos_.token < tokens_.size()) {
    const ScriptToken& t = tokens_[pos_.token];
    // A negative time means that no start was recorded; the first look then serves as one.
    if (reachedAt_ < 0) reachedAt_ = nowMillis;
    switch (t.kind) {
      case ScriptToken::Kind::Shot:
        // The key before the dump has been taken by now, because keyTaken ran at the top of this
        // look.
        probe.writeShot(t.text);
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::Wait:
        // Measured from the moment the token was reached: from 200, a <wait 300> ends at the first
        // look at 500 or later.
        if (nowMillis - reachedAt_ < t.number) return {};
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::When:
        // The place does not move while the text is missing, so the same condition is tested again
        // at the next look.
        if (!probe.textVisible(t.text)) return {};
        advance(nowMillis);
        continue;
      case ScriptToken::Kind::Monkey:
        // A monkey of no keys must be passed over here, as the lines below would press one.
        if (t.count == 0) { advance(nowMillis); continue; }
        outstanding_ = true;
        return {Outcome::Press, monkeyKey(t.number, pos_.sub)};
      case ScriptToken::Kind::Text:
        // Guards the index against a start position whose key number lies beyond the text, and
        // moves on to the next token.
        if (pos_.sub >= static_cast<std::int64_t>(t.text.size())) { advance(nowMillis); continue; }
        outstanding_ = true;
        return {Outcome::Press, make(KeyCode::Char, t.text[static_cast<std::size_t>(pos_.sub)])};
      case ScriptToken::Kind::Key:
        outstanding_ = true;
        return {Outcome::Press, t.key};
    }
  }
  return {Outcome::Exhausted, {}};
}

}  // namespace kav
