#pragma once
// Blocks of standing answers for key scripts that play whole tournaments: every prompt of the
// tournament program's menus and of the user's matches answered as it comes.
#include <string>

namespace kav::test {

// Every prompt of a run answered until `until` shows, at most `within` keys (far more than the
// run takes, so a run that never reaches its end text stalls and ends instead of taking keys for
// ever): item 1 at every menu, the toss, bowlers in turn, the next batsmen in order, the cards'
// keys, R at every catch; `moreAnswers` (whole <on> lines) are tried before any other wait for a
// key, which takes `otherKey`.
std::string wholeRunAnswers(const std::string& until, int within, const std::string& otherKey = "<Space>",
                            const std::string& moreAnswers = "");

// The practice innings' waits, each answered by its own text until `until` shows (at most
// `within` keys): the batsmen in order, B at the end of the innings, any key after the coach, a
// wicket, runs and an appeal; with `running` (whole <on> lines) before them. Nothing else is
// typed, so that the batsmen read no key during a ball but the player's.
std::string practiceAnswers(const std::string& until, int within, const std::string& running = "");

}  // namespace kav::test
