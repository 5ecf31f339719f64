// Blocks of standing answers in key scripts: a short script answers prompts that come in an
// order it cannot know, round and round, until the block's end text is on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/harness/key_script.h"

namespace {

using kav::KeyTypist;

class FakeProbe : public kav::ScreenProbe {
 public:
  bool textVisible(const std::string& t) override { return screen.find(t) != std::string::npos; }
  void writeShot(const std::string& name) override { shots.push_back(name); }
  std::string screen;
  std::vector<std::string> shots;
};

std::string keyText(const kav::KeyEvent& key) {
  switch (key.code) {
    case kav::KeyCode::Char: return std::string(1, key.ch);
    case kav::KeyCode::Enter: return "<Enter>";
    case kav::KeyCode::Up: return "<Up>";
    case kav::KeyCode::Down: return "<Down>";
    default: return "<other>";
  }
}

// The key the typist presses at this look, as text ("" for none).
std::string press(KeyTypist& typist, FakeProbe& probe, std::int64_t now) {
  KeyTypist::Look look = typist.onEmptyLook(now, probe);
  if (look.outcome != KeyTypist::Outcome::Press) return "";
  return keyText(look.key);
}

TEST(KeyScriptAnswers, ParsesABlockOfRules) {
  auto tokens = kav::parseKeyScript(R"(x
      <answer until "Returning Home">
        <on "Enter Bowler Number"> 1 2 3
        <on "Enter New Batsman"> "10" <Enter>
        <on ""> <monkey 4 9>
      </answer>
      <answer> <on "Press 'C'"> C </answer> y)");
  using K = kav::ScriptToken::Kind;
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1].kind, K::Answer);
  EXPECT_EQ(tokens[1].text, "Returning Home");
  ASSERT_EQ(tokens[1].rules.size(), 3u);
  EXPECT_EQ(tokens[1].rules[0].prompt, "Enter Bowler Number");
  EXPECT_EQ(tokens[1].rules[0].items.size(), 3u);
  EXPECT_EQ(tokens[1].rules[1].items[0].text, "10");
  EXPECT_EQ(tokens[1].rules[1].items[1].key.code, kav::KeyCode::Enter);
  EXPECT_EQ(tokens[1].rules[2].prompt, "");
  EXPECT_EQ(tokens[1].rules[2].items[0].kind, K::Monkey);
  EXPECT_EQ(tokens[2].kind, K::Answer);
  EXPECT_EQ(tokens[2].text, "");
  EXPECT_EQ(tokens[2].rules[0].prompt, "Press 'C'");
  EXPECT_EQ(tokens[3].key.ch, 'y');
}

TEST(KeyScriptAnswers, RejectsBrokenBlocksNamingTheLine) {
  const char* bad[] = {
      "<answer until \"A\"> <on \"B\"> 1",           // no end
      "<on \"B\"> 1",                                 // rule outside a block
      "<answer> 1 </answer>",                         // keys before the first rule
      "<answer> <on \"B\"> </answer>",                // a rule without keys
      "<answer> <on \"B\"> 1 <wait 5> </answer>",     // a wait inside
      "<answer> <on \"B\"> 1 <answer> </answer>",     // a block inside a block
      "</answer>",                                    // an end without a block
      "<answer until B> <on \"B\"> 1 </answer>",      // the end text unquoted
      "<answer until \"A\" within> <on \"B\"> 1 </answer>",   // a limit without its number
      "<answer until \"A\" within 0> <on \"B\"> 1 </answer>",
  };
  for (const char* script : bad) {
    std::string text = std::string("a\n") + script;
    try {
      kav::parseKeyScript(text);
      ADD_FAILURE() << "accepted " << script;
    } catch (const kav::KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << script << ": " << e.what();
    }
  }
}

TEST(KeyScriptAnswers, EachPromptTakesTheNextAnswerUntilTheEndText) {
  KeyTypist typist(kav::parseKeyScript(R"(
      <answer until "DONE">
        <on "Bowler?"> 1 2
        <on "Batsman?"> "10" <Enter>
      </answer> z)"),
                   {});
  FakeProbe probe;
  // No prompt: the typist holds back.
  EXPECT_EQ(press(typist, probe, 0), "");
  probe.screen = "Bowler?";
  EXPECT_EQ(press(typist, probe, 1), "1");
  EXPECT_EQ(press(typist, probe, 2), "2");  // still asked (the first was refused): the next
  EXPECT_EQ(press(typist, probe, 3), "1");  // round and round
  probe.screen = "Batsman?";
  EXPECT_EQ(press(typist, probe, 4), "1");
  // A text is typed whole even if its prompt goes while it is typed.
  probe.screen = "";
  EXPECT_EQ(press(typist, probe, 5), "0");
  EXPECT_EQ(press(typist, probe, 6), "");
  probe.screen = "Batsman?";
  EXPECT_EQ(press(typist, probe, 7), "<Enter>");
  // The first rule whose prompt shows answers.
  probe.screen = "Batsman? Bowler?";
  EXPECT_EQ(press(typist, probe, 8), "2");
  probe.screen = "DONE Bowler?";
  EXPECT_EQ(press(typist, probe, 9), "z");
  EXPECT_EQ(typist.onEmptyLook(10, probe).outcome, KeyTypist::Outcome::Exhausted);
}

TEST(KeyScriptAnswers, AnEmptyPromptAlwaysAnswersAndAMonkeyGivesAKeyAUse) {
  KeyTypist typist(kav::parseKeyScript(R"(<answer> <on "Ask"> y <on ""> <monkey 3 2> c </answer>)"), {});
  FakeProbe probe;
  const std::string first = keyText(kav::monkeyKey(3, 0));
  const std::string second = keyText(kav::monkeyKey(3, 1));
  EXPECT_EQ(press(typist, probe, 0), first);
  probe.screen = "Ask";
  EXPECT_EQ(press(typist, probe, 1), "y");
  probe.screen = "";
  EXPECT_EQ(press(typist, probe, 2), second);
  EXPECT_EQ(press(typist, probe, 3), "c");
  EXPECT_EQ(press(typist, probe, 4), first);
}

TEST(KeyScriptAnswers, ABlockWithALimitStopsTypingAtIt) {
  KeyTypist typist(kav::parseKeyScript(R"(<answer until "END" within 3> <on ""> a b </answer> z)"), {});
  FakeProbe probe;
  EXPECT_EQ(press(typist, probe, 0), "a");
  EXPECT_EQ(press(typist, probe, 1), "b");
  EXPECT_EQ(press(typist, probe, 2), "a");
  EXPECT_EQ(press(typist, probe, 3), "");
  EXPECT_EQ(press(typist, probe, 4), "");
  probe.screen = "END";
  EXPECT_EQ(press(typist, probe, 5), "z");
}

TEST(KeyScriptAnswers, AHandOverInsideABlockGoesOnWithTheSameBlock) {
  const auto tokens = kav::parseKeyScript(R"(a <answer until "END"> <on "Q"> 1 2 </answer> b)");
  KeyTypist typist(tokens, {});
  FakeProbe probe;
  probe.screen = "Q";
  EXPECT_EQ(press(typist, probe, 0), "a");
  EXPECT_EQ(press(typist, probe, 1), "1");
  typist.onEmptyLook(2, probe);  // 1 taken, 2 pressed
  const kav::ScriptPosition at = typist.position();
  EXPECT_EQ(at.token, 1u);
  KeyTypist next(tokens, kav::ScriptPosition::decode(at.encode()));
  EXPECT_EQ(press(next, probe, 0), "1");
  probe.screen = "END";
  EXPECT_EQ(press(next, probe, 1), "b");
}

}  // namespace
