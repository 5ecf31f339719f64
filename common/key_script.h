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

struct ScriptToken {
  enum class Kind : std::uint8_t { Key, Text, Wait, When, Shot, Monkey };
  Kind kind = Kind::Key;
  KeyEvent key;            // Key
  std::string text;        // Text: the characters; When: the text to see; Shot: the name
  std::int64_t number = 0; // Wait: milliseconds; Monkey: seed
  std::int64_t count = 0;  // Monkey: number of keys
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script; a malformed token raises KeyScriptError naming its line.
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

 private:
  void advance(std::int64_t nowMillis);
  std::optional<KeyEvent> keyAtPosition() const;
  std::vector<ScriptToken> tokens_;
  bool scripted_ = false;
  ScriptPosition pos_;
  bool outstanding_ = false;
  std::int64_t reachedAt_ = -1;  // when the current token was reached
};

}  // namespace kav
