#include "tournament/practice_innings.h"

#include <algorithm>

#include "common/harness/exit_codes.h"
#include "common/rules/random_generator.h"
#include "common/ui/help_pages.h"
#include "match/match_play.h"
#include "match/rules/head_to_head.h"
#include "tournament/friendly_match.h"
#include "tournament/rules/squad_condition.h"

namespace kav {

std::string readNetsRequest(const std::vector<std::string>& words, NetsRequest& request) {
  request.overs = kNetsDefaultOvers;
  if (words.size() > 1) return "a practice innings takes at most the overs";
  if (words.size() == 1) return readOversWord(words[0], kNetsMostOvers, "practice innings", request.overs);
  return {};
}

void runPracticeInnings(ScreenServices& s, const NetsRequest& request) {
  NetsCoach coach;
  runPracticeInnings(s, request, coach);
}

void runPracticeInnings(ScreenServices& s, const NetsRequest& request, NetsCoach& coach) {
  TournamentState t;
  loadDataOutsideCareer(s, t.save, "kavstart --nets");
  // The practice's one generator, seeded once here: the two sides, the squads' condition and
  // every ball take its draws.
  RandomGenerator generator;
  generator.seed(s.startingSeed());
  const RandomDraw random = drawsOf(generator);
  const int batting = std::clamp(static_cast<int>(static_cast<Real>(kTeamCount) * random()), 0, kTeamCount - 1);
  int bowling = std::clamp(static_cast<int>(static_cast<Real>(kTeamCount - 1) * random()), 0, kTeamCount - 2);
  if (bowling >= batting) ++bowling;
  setUpMatchOutsideCareer(s, t, "kavstart --nets", request.squadFiles[static_cast<std::size_t>(batting)], batting,
                          bowling, request.overs);
  prepareSquads(t.save, t.selection(), t.sides(), random);
  installKeysOutsideCareer(s, t, kNetsHelpLine);
  s.setScreenMode(ScreenMode::Graphics);

  // No toss: the player's side bats. The head-to-head sums the ball takes (the fielding side's
  // fitness for its catches and throws) and the match ratings are made as for a match.
  t.match.sideA = static_cast<Int16>(batting);
  t.match.sideB = static_cast<Int16>(bowling);
  buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
  for (int team : {batting, bowling}) {
    const auto ti = static_cast<std::size_t>(team);
    t.match.teamTotals[ti] = headToHeadTotals(t.placeAttributes[ti]);
  }
  computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
  UserMatch game = t.userMatch();
  coach.innings = &t.innings;
  coach.animation = &t.ballAnimation;
  game.watchWith(coach);
  playPracticeInnings(s, game, random);
  s.endProgram(kExitNormal);
}

}  // namespace kav
