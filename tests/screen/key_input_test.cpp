// The keyboard: lock states and traps, and the key-script parser and typist.
#include <gtest/gtest.h>

#include "common/harness/key_script.h"
#include "common/screen/key_map.h"

namespace {

using kav::KeyCode;
using kav::KeyEvent;
using kav::TrapKey;

// The lock flags have no default, so each caller states the state under test; ch stays 0 for keys
// that carry no character.
KeyEvent key(KeyCode code, bool numLock, bool capsLock, char ch = 0) {
  KeyEvent k;
  k.code = code;
  k.numLock = numLock;
  k.capsLock = capsLock;
  k.ch = ch;
  return k;
}

TEST(KeyMap, CursorArrowsAnswerTheTrapsInEveryLockState) {
  for (bool num : {false, true}) {
    for (bool caps : {false, true}) {
      auto up = kav::mapKey(key(KeyCode::Up, num, caps));
      auto down = kav::mapKey(key(KeyCode::Down, num, caps));
      // Fatal on purpose: the lines below dereference both optionals, which must not happen when
      // one is empty.
      ASSERT_TRUE(up.trap && down.trap);
      EXPECT_EQ(*up.trap, TrapKey::Up);
      EXPECT_EQ(*down.trap, TrapKey::Down);
      // The length 2 is needed because the text begins with a zero byte; built from the bare
      // literal, the string would end there and be empty.
      EXPECT_EQ(up.text, std::string("\0H", 2));
      EXPECT_EQ(down.text, std::string("\0P", 2));
    }
  }
}

// One key has two meanings: with NumLock off, keypad 8 is the Up trap; with it on, it is the plain
// text "8" and no trap.
TEST(KeyMap, KeypadEightAndTwoAreArrowsOnlyWithNumLockOff) {
  for (bool caps : {false, true}) {
    auto up = kav::mapKey(key(KeyCode::Keypad8, false, caps));
    auto down = kav::mapKey(key(KeyCode::Keypad2, false, caps));
    ASSERT_TRUE(up.trap && down.trap);
    EXPECT_EQ(*up.trap, TrapKey::Up);
    EXPECT_EQ(*down.trap, TrapKey::Down);
    auto eight = kav::mapKey(key(KeyCode::Keypad8, true, caps));
    auto two = kav::mapKey(key(KeyCode::Keypad2, true, caps));
    EXPECT_FALSE(eight.trap);
    EXPECT_FALSE(two.trap);
    EXPECT_EQ(eight.text, "8");
    EXPECT_EQ(two.text, "2");
  }
}

TEST(KeyMap, FunctionKeysAndPlainKeys) {
  auto f9 = kav::mapKey(key(KeyCode::F9, false, false));
  ASSERT_TRUE(f9.trap);
  EXPECT_EQ(*f9.trap, TrapKey::F9);
  // The second byte counts up with the key number: F1 gives ';' (0x3B), so F10, nine further on,
  // gives 'D' (0x44).
  EXPECT_EQ(kav::mapKey(key(KeyCode::F1, false, false)).text, std::string("\0;", 2));
  EXPECT_EQ(kav::mapKey(key(KeyCode::F10, false, false)).text, std::string("\0D", 2));
  EXPECT_EQ(kav::mapKey(key(KeyCode::Enter, false, false)).text, "\r");
  auto letter = kav::mapKey(key(KeyCode::Char, false, true, 'Y'));
  EXPECT_FALSE(letter.trap);
  EXPECT_EQ(letter.text, "Y");
}

TEST(KeyScript, ParsesEveryTokenForm) {
  // The # comment runs to the line break inside the raw string, so its <Enter> adds no token and
  // the next token is the quoted text on the following line.
  auto tokens = kav::parseKeyScript(R"(a Y 3 ' # a comment <Enter> that is skipped
      "two words" <Space> <Quote> <Lt> <KP8> <KP2> <F9> <F12>
      <wait 250> <when "TEXT with > and blanks"> <shot title_1> <monkey 7 20>)");
  using K = kav::ScriptToken::Kind;
  // Four single characters, one quoted text, seven named keys and four commands make 16. The later
  // checks index up to 15, so a wrong size has to stop the test here.
  ASSERT_EQ(tokens.size(), 16u);
  EXPECT_EQ(tokens[0].key.ch, 'a');
  EXPECT_EQ(tokens[1].key.ch, 'Y');
  EXPECT_EQ(tokens[3].key.ch, '\'');
  EXPECT_EQ(tokens[4].kind, K::Text);
  EXPECT_EQ(tokens[4].text, "two words");
  EXPECT_EQ(tokens[5].key.ch, ' ');
  EXPECT_EQ(tokens[6].key.ch, '"');
  EXPECT_EQ(tokens[7].key.ch, '<');
  EXPECT_EQ(tokens[8].key.code, KeyCode::Keypad8);
  // NumLock must be off, or <KP8> would type "8" instead of answering the Up trap.
  EXPECT_FALSE(tokens[8].key.numLock);
  EXPECT_EQ(tokens[10].key.code, KeyCode::F9);
  EXPECT_EQ(tokens[11].key.code, KeyCode::F12);
  EXPECT_EQ(tokens[12].kind, K::Wait);
  EXPECT_EQ(tokens[12].number, 250);
  EXPECT_EQ(tokens[13].kind, K::When);
  // A '>' inside the quotes belongs to the text and does not close the token.
  EXPECT_EQ(tokens[13].text, "TEXT with > and blanks");
  EXPECT_EQ(tokens[14].kind, K::Shot);
  EXPECT_EQ(tokens[14].text, "title_1");
  EXPECT_EQ(tokens[15].kind, K::Monkey);
  EXPECT_EQ(tokens[15].count, 20);
}

TEST(KeyScript, RejectsMalformedTokensNamingTheLine) {
  // Among these, "ab" fails because longer text needs quotes, <when TEXT> for the same lack,
  // <monkey 1> for its missing second number and <wait 5 for its missing bracket.
  const char* bad[] = {"ab", "<Nope>", "\"open", "<wait x>", "<shot ../x>", "<when TEXT>", "<monkey 1>", "<wait 5"};
  for (const char* script : bad) {
    std::string text = std::string("a\n") + script;
    try {
      kav::parseKeyScript(text);
      ADD_FAILURE() << "accepted " << script;
    } catch (const kav::KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScript, MonkeyNeverTypesQuitKeys) {
  for (int i = 0; i < 5000; ++i) {
    KeyEvent k = kav::monkeyKey(42, i);
    if (k.code == KeyCode::Char) {
      EXPECT_EQ(std::string("qQyYnN").find(k.ch), std::string::npos) << k.ch;
      EXPECT_NE(std::string("123456BCDEFLORSWbcdeflorsw ").find(k.ch), std::string::npos) << k.ch;
    } else {
      EXPECT_TRUE(k.code == KeyCode::Enter || k.code == KeyCode::Up || k.code == KeyCode::Down);
    }
  }
  // Equal arguments must give an equal key, so that a random run can be repeated.
  EXPECT_EQ(kav::monkeyKey(9, 3).ch, kav::monkeyKey(9, 3).ch);
}

// Stands in for the screen: the test sets the text that a <when> looks for and reads back the
// names of the shots asked for.
class FakeProbe : public kav::ScreenProbe {
 public:
  bool textVisible(const std::string& t) override { return screen.find(t) != std::string::npos; }
  void writeShot(const std::string& name) override { shots.push_back(name); }
  std::string screen;
  std::vector<std::string> shots;
};

TEST(KeyTypist, HoldsKeysForWaitsAndConditionsAndResumesAtAPosition) {
  kav::KeyTypist typist(kav::parseKeyScript(R"(a <wait 100> "bc" <when "READY"> <shot s> d)"), {});
  FakeProbe probe;
  auto look = typist.onEmptyLook(0, probe);
  ASSERT_EQ(look.outcome, kav::KeyTypist::Outcome::Press);
  EXPECT_EQ(look.key.ch, 'a');
  // The wait counts from the moment a was taken: 10 + 100 = 110, so the looks at 50 and 109 give
  // nothing and the one at 110 presses b.
  typist.keyTaken(10);
  EXPECT_EQ(typist.onEmptyLook(50, probe).outcome, kav::KeyTypist::Outcome::Nothing);
  EXPECT_EQ(typist.onEmptyLook(109, probe).outcome, kav::KeyTypist::Outcome::Nothing);
  look = typist.onEmptyLook(110, probe);
  EXPECT_EQ(look.key.ch, 'b');
  // A key pressed but not taken is not done: a hand-over now would press it again.
  kav::ScriptPosition pos = typist.position();
  // Tokens count from 0, with a, the wait and "bc" as 0, 1 and 2; sub is the character within the
  // text, still 0 for b.
  EXPECT_EQ(pos.token, 2u);
  EXPECT_EQ(pos.sub, 0);
  look = typist.onEmptyLook(111, probe);  // the empty keyboard means b was taken
  EXPECT_EQ(look.key.ch, 'c');
  EXPECT_EQ(typist.onEmptyLook(112, probe).outcome, kav::KeyTypist::Outcome::Nothing);
  probe.screen = "now READY";
  // A single look passes the fulfilled condition, writes the shot and goes on to press d.
  look = typist.onEmptyLook(113, probe);
  EXPECT_EQ(look.key.ch, 'd');
  ASSERT_EQ(probe.shots.size(), 1u);
  EXPECT_EQ(typist.onEmptyLook(114, probe).outcome, kav::KeyTypist::Outcome::Exhausted);

  // Position {2, 1} is the second character of "bc". The wait lies before it, so c comes at time 0
  // with no delay. Going through encode and decode also checks that the position survives its
  // stored form.
  kav::KeyTypist resumed(kav::parseKeyScript(R"(a <wait 100> "bc" <when "READY"> <shot s> d)"),
                         kav::ScriptPosition::decode(kav::ScriptPosition{2, 1}.encode()));
  EXPECT_EQ(resumed.onEmptyLook(0, probe).key.ch, 'c');
}

}  // namespace
