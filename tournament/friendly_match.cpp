#include "tournament/friendly_match.h"

#include <cctype>
#include <iostream>
#include <span>

#include "common/files/data_files.h"
#include "common/files/squad_marks.h"
#include "common/harness/exit_codes.h"
#include "common/platform/host/i_files.h"
#include "common/rules/random_generator.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/rules/card_figures.h"
#include "match/match_charts.h"
#include "scorebook/scorebook_files.h"
#include "tournament/grounds_map.h"
#include "tournament/play_fixture.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/team_selection.h"

namespace kav {

namespace {

// Letters and digits only, in lower case.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) out += static_cast<char>(std::tolower(u));
  }
  return out;
}

[[noreturn]] void endWithFailure(ScreenServices& s, const std::string& program, const std::string& doing,
                                 const FileError& error) {
  std::cerr << program << ": " << doing << ": " << error.message() << "\n";
  s.endProgram(kExitFailure);
}

}  // namespace

int teamNamed(const Teams& teams, const std::string& word) {
  const std::string wanted = squeezed(word);
  if (wanted.empty()) return -1;
  for (int team = 0; team < kTeamCount; ++team) {
    if (squeezed(teams[static_cast<std::size_t>(team)].teamName) == wanted) return team;
  }
  return -1;
}

std::string readFriendlyRequest(const Teams& teams, const std::vector<std::string>& words, FriendlyRequest& request) {
  if (words.size() < 2 || words.size() > 3) return "a friendly match takes two teams and, if you like, the overs";
  for (std::size_t i = 0; i < 2; ++i) {
    const int team = teamNamed(teams, words[i]);
    if (team < 0) return "no team is called \"" + words[i] + "\"";
    (i == 0 ? request.userTeam : request.otherTeam) = team;
  }
  if (request.userTeam == request.otherTeam) return "a team cannot play itself";
  request.overs = kFriendlyDefaultOvers;
  if (words.size() == 3) return readOversWord(words[2], kFriendlyMostOvers, "friendly match", request.overs);
  return {};
}

std::string readOversWord(const std::string& word, int most, const std::string& what, int& overs) {
  const bool digits = !word.empty() && word.size() <= 2 &&
                      std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
  overs = digits ? std::stoi(word) : 0;
  if (overs < 1 || overs > most) return "the overs of a " + what + " are 1 to " + std::to_string(most);
  return {};
}

void loadDataOutsideCareer(ScreenServices& s, SaveSetContents& save, const std::string& program) {
  if (FileError e = loadTeamList(save.teams)) endWithFailure(s, program, "the teams cannot be read", e);
  if (FileError e = loadMasterStats(kMasterStatsFile, save.master, save.teams)) {
    endWithFailure(s, program, "the statistics cannot be read", e);
  }
  if (FileError e = loadMatchData(save.match, save.teams)) {
    endWithFailure(s, program, "the match data cannot be read", e);
  }
}

void setUpMatchOutsideCareer(ScreenServices& s, TournamentState& t, const std::string& program,
                             const std::string& squadFile, int userTeam, int otherTeam, int overs) {
  if (FileError e = loadSquad(squadFile, t.save.squad)) endWithFailure(s, program, "the squad cannot be read", e);
  markDefaultSquad(t.save.squad);
  t.save.position.squadList = squadListFromMarks(t.save.squad);

  // The user's side is at home: the grounds of its own tournament, the first of them.
  const auto home = static_cast<std::size_t>(userTeam);
  const int kind = std::clamp<int>(t.save.teams[home].worldCupVenues, 0, kVenueKindCount - 1);
  t.year = 1;
  t.userTeam = userTeam;
  t.level = 3;
  t.save.user.soundOn = -1;
  t.tournamentKind = kind;
  t.save.master.oversOfKind[static_cast<std::size_t>(kind)] = static_cast<Int16>(overs);
  t.currentMatch = 0;
  t.save.position.groundOfMatch[0] = 1;
  t.fixtures()[0] = {static_cast<Int16>(userTeam), static_cast<Int16>(otherTeam)};
  t.outsideCareer = true;
  buildConstantTables(t.riskLevelNames, t.recordLabels);
}

void installKeysOutsideCareer(ScreenServices& s, TournamentState& t, std::string_view helpLine) {
  s.setKeyTrap(TrapKey::Up, [&s, &t] { moveHighlight(s, t, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &t] { moveHighlight(s, t, +1); });
  s.setKeyTrap(TrapKey::F9, [&s] { askQuit(s); });
  s.enableKeyTrap(TrapKey::F9, true);
  installHelpKey(s, helpLine);
  s.setCloseHandler([&s] { s.endProgram(kExitNormal); });
}

void runFriendlyMatch(ScreenServices& s, const FriendlyRequest& request) {
  TournamentState t;
  loadDataOutsideCareer(s, t.save, "kavstart --friendly");
  setUpMatchOutsideCareer(s, t, "kavstart --friendly", request.squadFile, request.userTeam, request.otherTeam,
                          request.overs);
  // The friendly's one generator, seeded once here: the squads' condition and the match take
  // its draws.
  RandomGenerator generator;
  generator.seed(s.startingSeed());
  const RandomDraw random = drawsOf(generator);
  prepareSquads(t.save, t.selection(), t.sides(), random);

  installKeysOutsideCareer(s, t, kFriendlyHelpLine);
  // The head-to-head screen stands in the frame of the tournament menu, as in a career.
  // Its right-hand header, where a tournament's menu names the tournament, names the match.
  t.showTournamentMenu = [&s] {
    drawMenuFrame(s);
    printAt(s, 3, 41, kWhite, "      F R I E N D L Y   M A T C H");
  };
  s.setScreenMode(ScreenMode::Graphics);

  t.match.sideA = static_cast<Int16>(request.userTeam);
  t.match.sideB = static_cast<Int16>(request.otherTeam);
  playFixture(s, t, random, 12);

  if (t.playedMatches.empty()) s.endProgram(kExitNormal);
  MatchRecord record = t.playedMatches.back();
  record.tournament = "Friendly";
  // The result as the screen gave it: a friendly gives no points.
  record.resultLine = resultLineText(record.nameA, record.nameB, t.match.score[static_cast<std::size_t>(t.match.sideA)],
                                     t.match.score[static_cast<std::size_t>(t.match.sideB)],
                                     t.match.wickets[static_cast<std::size_t>(t.match.sideB)], false);
  record.stage = "Friendly";
  record.year = 0;
  // Both sides' batsmen numbered on the card: in a friendly neither side is a career's
  // opponent, and the scorecard is read for both.
  for (InningsRecord& innings : record.innings) innings.userBatting = true;
  const ScorebookSave scorebook = friendlySave(record);
  // A friendly's folder that cannot be listed numbers no scorecard: none is kept.
  if (scorebook.scorecards.empty()) endWithFailure(s, "kavstart --friendly", "the scorecard was not kept", scorebook.failure);
  // Each file a save of one (see the charts below): the scorecard first, then its data file and
  // the friendlies' CSV files with the match's rows added.
  for (const SaveFile& file : scorebook.files) {
    if (FileError e = commitSaveFiles(std::span(&file, 1))) endWithFailure(s, "kavstart --friendly", "the scorecard was not kept", e);
  }
  if (!scorebook.ok) std::cerr << "kavstart --friendly: a CSV file of the friendlies cannot be read whole; no rows were added\n";
  // The two charts beside it, each a save of one file: a save of several needs its commit
  // marker in "kavsaves", which a friendly match outside a career may not have and never makes.
  for (const SaveFile& chart : chartSaveFiles(std::span(&record, 1), scorebook.scorecards, t.save.master.oversOfKind)) {
    if (FileError e = commitSaveFiles(std::span(&chart, 1))) endWithFailure(s, "kavstart --friendly", "the charts were not kept", e);
  }
  std::cout << host::absolutePath(hostPath(scorebook.scorecards.front())) << "\n";
  s.endProgram(kExitNormal);
}

}  // namespace kav
