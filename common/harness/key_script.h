#pragma once
// Key scripts: the typist that drives a program without a person. A script is a list of
// tokens (keys, texts, waits, screen conditions, dumps, random keys) taken in order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_types.h"

namespace kav {

struct ScriptToken;

// One standing answer of an <answer> block: whenever `prompt` is on the screen (an empty prompt
// always is), the next of `items` (keys, texts or monkeys) is typed, round and round.
struct AnswerRule {
  std::string prompt;
  std::vector<ScriptToken> items;
};

struct ScriptToken {
  enum class Kind : std::uint8_t { Key, Text, Wait, When, Shot, Monkey, Answer };
  Kind kind = Kind::Key;
  KeyEvent key;            // Key
  std::string text;        // Text: the characters; When: the text to see; Shot: the name;
                           // Answer: the text that ends the block (empty: never)
  std::int64_t number = 0; // Wait: milliseconds; Monkey: seed
  std::int64_t count = 0;  // Monkey: number of keys; Answer: the most keys it types (0: no limit)
  std::vector<AnswerRule> rules;  // Answer
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script; a malformed token raises KeyScriptError naming its line.
//
// Besides the tokens of the harness contract, a block of standing answers lets a short script
// answer a long run whose prompts come in an order it cannot know (a whole match):
//
//   <answer until "Returning Home">        the block ends when this text is on the screen
//     <on "Enter Bowler Number"> 1 2 3 4 5 each time the prompt is seen, the next of these
//     <on "Enter New Batsman"> "3" <Enter> "4" <Enter>
//     <on "Press 'C'"> C
//   </answer>
//
// At each look at an empty keyboard the typist first checks the block's end text, then the
// rules in their order: the first whose prompt is on the screen types the next item of its list
// (a text item is typed whole, one character a look; a <monkey SEED COUNT> item gives one of its
// keys a use). With no prompt on the screen it holds back, as <when> does. `<answer>` without
// `until` never ends. A program that hands over inside a block starts the next one at the same
// block with every list from its start. `<answer until "TEXT" within N>` types at most N keys
// and then holds back, so a run that never shows TEXT stalls (exit 4) instead of taking keys
// for ever.
std::vector<ScriptToken> parseKeyScript(std::string_view script);

// The key a <monkey SEED COUNT> token types as its index-th key.
KeyEvent monkeyKey(std::int64_t seed, std::int64_t index);

// What the typist asks of the screen at a look.
class ScreenProbe {
 public:
  virtual ~ScreenProbe() = default;
  virtual bool textVisible(const std::string& utf8) = 0;
  virtual void writeShot(const std::string& name) = 0;
};

// Where the typist stands in its script: a token and, for texts and monkeys, a key inside it.
struct ScriptPosition {
  std::size_t token = 0;
  std::int64_t sub = 0;
  std::string encode() const;
  static ScriptPosition decode(std::string_view text);
};

class KeyTypist {
 public:
  KeyTypist() = default;
  KeyTypist(std::vector<ScriptToken> tokens, ScriptPosition start);

  enum class Outcome : std::uint8_t { Nothing, Press, Exhausted };
  struct Look {
    Outcome outcome = Outcome::Nothing;
    KeyEvent key;
  };

  // The program looked at the keyboard and found it empty: the typist writes due dumps, checks
  // its waits and conditions, and presses the next key if it may.
  Look onEmptyLook(std::int64_t nowMillis, ScreenProbe& probe);
  // Inside a wait that does not look at the keyboard: the typist presses the next key only when
  // it is due and an enabled trap takes it at once (trapTakes says so), so the key never sits in
  // the keyboard buffer where an emptying of the buffer would lose it. Dumps, waits and screen
  // conditions wait for the program's next look.
  Look onWaitWithoutLook(std::int64_t nowMillis, const std::function<bool(const KeyEvent&)>& trapTakes);
  // The program took (or discarded) the key last pressed: that token is done.
  void keyTaken(std::int64_t nowMillis);
  // The program started at this time: the first token of its turn counts as reached then.
  void programStarted(std::int64_t nowMillis) { reachedAt_ = nowMillis; }
  bool keyOutstanding() const { return outstanding_; }
  // The position of the first token not yet done, for the next program after a hand-over.
  ScriptPosition position() const { return pos_; }
  // A script was given, even one without tokens (its end is then reached at the first look).
  bool active() const { return scripted_; }
  // The keys of the script not yet taken: each key, each character of a text and each key of a
  // <monkey> from the current position on (a key pressed but not taken is left). Waits, screen
  // conditions and dumps are no keys; a block of standing answers left unfinished counts as one.
  std::int64_t keysLeft() const;

 private:
  void advance(std::int64_t nowMillis);
  std::optional<KeyEvent> keyAtPosition() const;
  Look answerLook(const ScriptToken& block, ScreenProbe& probe);
  void answerKeyTaken();
  std::vector<ScriptToken> tokens_;
  // Inside an <answer> block: the next item of each rule, the keys of the item typed so far,
  // the rule whose item is being typed (-1 none) and the rule of the key last pressed.
  std::vector<std::size_t> answerItem_;
  std::vector<std::int64_t> answerSub_;
  int answerTyping_ = -1;
  int answerPressed_ = -1;
  std::int64_t answerTyped_ = 0;  // keys the block has typed
  bool scripted_ = false;
  ScriptPosition pos_;
  bool outstanding_ = false;
  std::int64_t reachedAt_ = -1;  // when the current token was reached
};

}  // namespace kav
