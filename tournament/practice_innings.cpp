#include "tournament/practice_innings.h"

#include <algorithm>
#include <iostream>

#include "common/files/data_files.h"
#include "common/files/squad_marks.h"
#include "common/harness/exit_codes.h"
#include "common/rules/random_generator.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "match/match_play.h"
#include "match/rules/head_to_head.h"
#include "tournament/grounds_map.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/team_selection.h"

namespace kav {

namespace {

[[noreturn]] void endWithFailure(ScreenServices& s, const std::string& doing, const FileError& error) {
  std::cerr << "kavstart --nets: " << doing << ": " << error.message() << "\n";
  s.endProgram(kExitFailure);
}

}  // namespace

std::string readNetsRequest(const std::vector<std::string>& words, NetsRequest& request) {
  request.overs = kNetsDefaultOvers;
  if (words.size() > 1) return "a practice innings takes at most the overs";
  if (words.size() == 1) {
    const std::string& overs = words[0];
    const bool digits = !overs.empty() && overs.size() <= 2 &&
                        std::all_of(overs.begin(), overs.end(), [](char c) { return c >= '0' && c <= '9'; });
    request.overs = digits ? std::stoi(overs) : 0;
    if (request.overs < 1 || request.overs > kNetsMostOvers) {
      return "the overs of a practice innings are 1 to " + std::to_string(kNetsMostOvers);
    }
  }
  return {};
}

void runPracticeInnings(ScreenServices& s, const NetsRequest& request) {
  NetsCoach coach;
  runPracticeInnings(s, request, coach);
}

void runPracticeInnings(ScreenServices& s, const NetsRequest& request, NetsCoach& coach) {
  TournamentState t;
  if (FileError e = loadTeamList(t.save.teams)) endWithFailure(s, "the teams cannot be read", e);
  if (FileError e = loadMasterStats(kMasterStatsFile, t.save.master, t.save.teams)) {
    endWithFailure(s, "the statistics cannot be read", e);
  }
  if (FileError e = loadMatchData(t.save.match, t.save.teams)) endWithFailure(s, "the match data cannot be read", e);

  // The practice's one generator, seeded once here: the two sides, the squads' condition and
  // every ball take its draws.
  RandomGenerator generator;
  generator.seed(s.startingSeed());
  t.random = drawsOf(generator);
  const int batting = std::clamp(static_cast<int>(static_cast<Real>(kTeamCount) * t.random()), 0, kTeamCount - 1);
  int bowling = std::clamp(static_cast<int>(static_cast<Real>(kTeamCount - 1) * t.random()), 0, kTeamCount - 2);
  if (bowling >= batting) ++bowling;

  const auto home = static_cast<std::size_t>(batting);
  if (FileError e = loadSquad(request.squadFiles[home], t.save.squad)) endWithFailure(s, "the squad cannot be read", e);
  markDefaultSquad(t.save.squad);
  t.save.position.squadList = squadListFromMarks(t.save.squad);
  t.save.master.venueNames[kKindWorldCup][0] = " WORLD CUP ";
  const int kind = std::clamp<int>(t.save.teams[home].worldCupVenues, 0, kVenueKindCount - 1);
  t.year = 1;
  t.userTeam = batting;
  t.level = 3;
  t.save.user.soundOn = -1;
  t.tournamentKind = kind;
  t.save.master.oversOfKind[static_cast<std::size_t>(kind)] = static_cast<Int16>(request.overs);
  t.currentMatch = 0;
  t.save.position.groundOfMatch[0] = 1;
  t.fixtures()[0] = {static_cast<Int16>(batting), static_cast<Int16>(bowling)};
  buildConstantTables(t);
  prepareSquads(t, t.random);

  s.setKeyTrap(TrapKey::Up, [&s, &t] { moveHighlight(s, t, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &t] { moveHighlight(s, t, +1); });
  s.setKeyTrap(TrapKey::F9, [&s] { askQuit(s); });
  s.enableKeyTrap(TrapKey::F9, true);
  installHelpKey(s, kNetsHelpLine);
  s.setCloseHandler([&s] { s.endProgram(kExitNormal); });
  s.setScreenMode(ScreenMode::Graphics);
  t.outsideCareer = true;

  // No toss: the player's side bats. The head-to-head sums the ball takes (the fielding side's
  // fitness for its catches and throws) and the match ratings are made as for a match.
  t.match.sideA = static_cast<Int16>(batting);
  t.match.sideB = static_cast<Int16>(bowling);
  buildTeamSheet(t);
  for (int team : {batting, bowling}) {
    const auto ti = static_cast<std::size_t>(team);
    t.match.teamTotals[ti] = headToHeadTotals(t.placeAttributes[ti]);
  }
  computeMatchRatings(t, t.match, t.userTeam, t.level);
  UserMatch context = t.userMatch();
  coach.innings = &t.innings;
  coach.animation = &t.ballAnimation;
  context.coach = &coach;
  playPracticeInnings(s, context);
  s.endProgram(kExitNormal);
}

}  // namespace kav
