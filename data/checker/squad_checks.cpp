// The squads: who each player is, whether his skills fit the role his number gives him, and
// whether his career figures could have happened.
#include <cmath>
#include <set>

#include "data/checker/checks.h"
#include "data/checker/record_forms.h"

namespace kav::datacheck {

namespace {

// Upper end of both skills; the lower end differs, 1 for batting and 0 for bowling, because a
// player may be unable to bowl.
constexpr int kMaxSkill = 20;

std::string playerWhere(int p, const PlayerRecord& player) {
  return "player " + std::to_string(p) + " (" + player.name + ")";
}

// Prints a figure without the decimals that std::to_string gives a double: 87, not 87.000000. The
// cast loses nothing where it is used, because the figures have already passed the whole-number
// test.
std::string n(double v) { return std::to_string(static_cast<long long>(v)); }

// The role that the player number gives: 1-8 specialist batsmen, 9-14 all-rounders, 15-22
// specialist bowlers, 23-25 wicket keepers.
void checkRole(const std::string& file, const std::string& where, int p, const PlayerRecord& player,
               DataProblems& problems) {
  const int bat = player.batting;
  const int bowl = player.bowling;
  // A skill out of range is reported but does not end the checks, so the same player can also be
  // reported for his role.
  if (bat < 1 || bat > kMaxSkill) {
    report(problems, file, where, "batting " + std::to_string(bat) + " is outside 1..20");
  }
  if (bowl < 0 || bowl > kMaxSkill) {
    report(problems, file, where, "bowling " + std::to_string(bowl) + " is outside 0..20");
  }
  const std::string skills = " (batting " + std::to_string(bat) + ", bowling " + std::to_string(bowl) + ")";
  // The number ranges do not overlap, so a player gets at most one report about his role. Equal
  // skills already fail for specialists: batting 12 with bowling 12 is reported for player 3 and
  // for player 18 alike. An all-rounder only has to bowl at all, and a keeper must have bowling 0.
  if (p <= 8 && bowl >= bat) {
    report(problems, file, where, "a specialist batsman (players 1-8) who bowls as well as he bats" + skills);
  } else if (p >= 9 && p <= 14 && bowl == 0) {
    report(problems, file, where, "an all-rounder (players 9-14) who does not bowl" + skills);
  } else if (p >= 15 && p <= 22 && bat >= bowl) {
    report(problems, file, where,
           "a specialist bowler (players 15-22) who bats as well as he bowls" + skills);
  } else if (p >= 23 && bowl != 0) {
    report(problems, file, where, "a wicket keeper (players 23-25) who bowls" + skills);
  }
}

}  // namespace

// Tests the career figures against each other, not against a source: each rule states something
// that must hold in any real career. The caller supplies the file and the place for the reports.
// Batting comes first and bowling last, which lets the bowling part end the function early.
void checkCareerStatistics(const std::string& file, const std::string& where, const PlayerRecord& player,
                           DataProblems& problems) {
  // playerStats is one flat run of blocks with kStatsPerBlock figures each, so the block number
  // times that size gives the start of the career block.
  auto stat = [&](int j) {
    return static_cast<double>(player.playerStats[kCareerBlock * kStatsPerBlock + j]);
  };
  auto problem = [&](const std::string& what) { report(problems, file, where, what); };
  // The order must match the indexes passed to stat below, or a report would name the wrong
  // figure.
  static constexpr const char* kNames[kStatsPerBlock] = {"innings",
                                                         "times out",
                                                         "runs",
                                                         "innings of 50 or more",
                                                         "overs",
                                                         "runs conceded",
                                                         "wickets",
                                                         "innings of 5 wickets or more",
                                                         "best-bowling wickets",
                                                         "best-bowling runs"};
  for (int j = 0; j < kStatsPerBlock; ++j) {
    // A fraction is found by comparing the figure with its floor: 12.5 becomes 12 and differs, 12
    // stays equal.
    if (stat(j) < 0 || std::floor(stat(j)) != stat(j)) {
      problem(std::string(kNames[j]) + " is " + std::to_string(stat(j)) +
              ": a count is a whole number, 0 or more");
      return;  // the comparisons below would only repeat it
    }
  }
  const double innings = stat(0), outs = stat(1), runs = stat(2), fifties = stat(3);
  const double overs = stat(4), conceded = stat(5), wickets = stat(6), fivers = stat(7);
  const double bestWickets = stat(8), bestRuns = stat(9);

  // Batting.
  std::optional<HighScore> high = parseHighScore(player.highScoreText[kCareerBlock]);
  if (!high) {
    problem("high-score text \"" + player.highScoreText[kCareerBlock] +
            "\" is not in the form \" 87 \" (out) or \" 87 not out \"");
  }
  if (innings == 0) {
    // Without an innings a high score of 0, out, is the only one accepted; 0 not out is reported
    // too.
    if (outs > 0 || runs > 0 || fifties > 0 || (high && (high->runs > 0 || high->notOut))) {
      problem("batting figures without an innings");
    }
  } else {
    if (outs > innings) problem("times out " + n(outs) + " above innings " + n(innings));
    if (fifties > innings) problem("innings of 50 or more " + n(fifties) + " above innings " + n(innings));
    // Each innings of 50 or more brings at least 50 runs, so 3 of them need 150.
    if (runs < 50 * fifties)
      problem("runs " + n(runs) + " too few for " + n(fifties) + " innings of 50 or more");
    if (high) {
      const std::string hs = std::to_string(high->runs);
      if (high->runs > runs) problem("high score " + hs + " above runs " + n(runs));
      // No innings can exceed the high score, so 10 innings with a best of 40 allow at most 400
      // runs.
      if (runs > high->runs * innings)
        problem("runs " + n(runs) + " above the high score " + hs + " in each of " + n(innings) + " innings");
      // This rule and the next tie the two figures together: a high score of 49 with one such
      // innings fails here, and a high score of 50 with none fails below.
      if (fifties > 0 && high->runs < 50) problem("innings of 50 or more but a high score of " + hs);
      if (fifties == 0 && high->runs >= 50)
        problem("a high score of " + hs + " but no innings of 50 or more");
      // A not-out innings is one that did not end in a dismissal, so times out must stay below
      // innings: 10 innings with 10 times out leave no room for it.
      if (high->notOut && outs >= innings) problem("a not-out high score, but out in every innings");
    }
  }

  // Bowling.
  if (overs == 0) {
    // The same rule as for batting: with no overs, the other bowling figures must be 0 as well.
    // The rules after this block assume that some overs were bowled, so the function ends here
    // either way.
    if (conceded > 0 || wickets > 0 || fivers > 0 || bestWickets > 0 || bestRuns > 0) {
      problem("bowling figures without an over bowled");
    }
    return;
  }
  // An over has six balls and a ball takes at most one wicket, so 2 overs allow up to 12 wickets.
  if (wickets > 6 * overs) problem("wickets " + n(wickets) + " above one a ball in " + n(overs) + " overs");
  if (bestWickets > wickets)
    problem("best-bowling wickets " + n(bestWickets) + " above wickets " + n(wickets));
  if (bestWickets > 10) problem("best-bowling wickets " + n(bestWickets) + " above the 10 of an innings");
  // Any wicket taken makes a best bowling of at least 1, so 0 cannot stand beside a wicket count.
  if (wickets > 0 && bestWickets == 0) problem("wickets " + n(wickets) + " but no best bowling");
  if (bestRuns > conceded)
    problem("best-bowling runs " + n(bestRuns) + " above runs conceded " + n(conceded));
  // Each such innings uses at least 5 wickets, so 3 of them need 15.
  if (5 * fivers > wickets)
    problem("innings of 5 wickets or more " + n(fivers) + " above what " + n(wickets) + " wickets allow");
  // This rule and the next must agree in both directions: a best of 4 rules out an innings of 5
  // wickets, and a best of 5 requires one.
  if (fivers > 0 && bestWickets < 5)
    problem("innings of 5 wickets or more but best bowling of " + n(bestWickets));
  if (fivers == 0 && bestWickets >= 5)
    problem("best bowling of " + n(bestWickets) + " but no innings of 5 wickets or more");
}

void checkSquads(const GameData& data, DataProblems& problems) {
  for (int t = 0; t < kTeamCount; ++t) {
    if (!data.squadRead[t]) continue;
    const std::string& file = data.squadFiles[t];
    // A new set for each team, so players of different teams may share a name.
    std::set<std::string> names;
    for (int p = 1; p <= kSquadSize; ++p) {
      const PlayerRecord& player = data.squads[t][p];
      const std::string where = playerWhere(p, player);
      checkText(problems, file, where + " name", player.name, kRoom.playerName,
                "beside the runs in a result box");
      checkText(problems, file, where + " club", player.countyClub, kRoom.clubOrDescription,
                "on the team-selection screen");
      checkText(problems, file, where + " description", player.description, kRoom.clubOrDescription,
                "on the team-selection screen");
      // insert fails when the name is already there, so the first holder passes and the later one
      // is reported. The other checks still run for both.
      if (!names.insert(player.name).second)
        report(problems, file, where, "a second player of the same name");
      checkRole(file, where, p, player, problems);
      checkCareerStatistics(file, where, player, problems);
    }
  }
}

}  // namespace kav::datacheck
