/*
 * Builds the record of one fixture in two steps around the match: beginFixtureRecord clears it and
 * fills in what is known beforehand, and fileFixtureRecord adds the sides, names and result and
 * appends it to the run's list. The kind set in the first step decides in the second how innings
 * and result are filled in, so both must work on the same record, in that order.
 */
#include "tournament/fixture_record.h"

#include "common/files/trimmed.h"
#include "match/innings_record.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

std::string stageText(const TournamentRun& run) {
  std::string stage;
  const int m = run.currentMatch;
  // The knock-out numbers are tested before the tournament's kind, because a tournament with a
  // league or groups can reach them too and would otherwise be labelled by its first stage.
  if (m == kFirstSemiFinal || m == kSecondSemiFinal) {
    stage = "Semi-Final";
  } else if (m == kFinal) {
    stage = "Final";
  } else if (tournamentKindInfo(run.tournamentKind).series) {
    stage = "Series";
  } else if (tournamentKindInfo(run.tournamentKind).groups == 2) {
    // Fixtures 0..5 are the first group's, 6..11 the second's.
    stage = m < 6 ? "Group 1" : "Group 2";
  } else {
    stage = "League";
  }
  if (run.replayFlag != 0) stage += " Replay";
  return stage;
}

void beginFixtureRecord(MatchRecord& r, const TournamentRun& run, const SaveSetContents& save, MatchKind kind,
                        const std::string& date) {
  // Assigning an empty record drops the innings and result of the fixture before. It has to stay
  // first, or it would wipe the fields set below.
  r = MatchRecord{};
  r.kind = kind;
  r.year = static_cast<Int16>(run.year);
  r.tournamentKind = static_cast<Int16>(run.tournamentKind);
  r.tournament = trimmed(save.master.venueNames[at(run.tournamentKind)][0]);
  r.stage = stageText(run);
  r.fixture = static_cast<Int16>(run.currentMatch);
  r.ground = kind == MatchKind::Quick ? std::string() : fixtureGroundName(run, save);
  r.userTeam = static_cast<Int16>(run.userTeam);
  r.inningsCount = kind == MatchKind::Quick ? 0 : 2;
  r.oversPerInnings = static_cast<Int16>(save.master.oversOfKind[at(run.tournamentKind)]);
  r.date = isoDate(date);
}

void fileFixtureRecord(MatchContext& game, std::vector<MatchRecord>& playedMatches) {
  MatchRecord& r = game.record();
  const MatchState& m = game.match();
  r.sideA = m.sideA;
  r.sideB = m.sideB;
  r.nameA = game.teamName(m.sideA);
  r.nameB = game.teamName(m.sideB);
  if (r.kind == MatchKind::Simulated) {
    // Both innings are over when the simulation ends; its tables hold each side's whole innings.
    for (int k = 0; k < 2; ++k) {
      InningsState in;
      // Side A bats in pass 0 and side B in pass 1, so the two innings stand in batting order.
      in.battingSide = k == 0 ? m.sideA : m.sideB;
      in.fieldingSide = k == 0 ? m.sideB : m.sideA;
      in.striker = 0;
      in.nonStriker = 0;
      r.innings[at(k)] = recordInnings(m, in, recordSideOf(game, in.battingSide), recordSideOf(game, in.fieldingSide),
                                       game.oversPerInnings(), r.kind, true);
    }
  }
  if (r.kind == MatchKind::Quick) {
    r.totalsKept = true;
    for (int k = 0; k < 2; ++k) {
      const int team = k == 0 ? m.sideA : m.sideB;
      InningsRecord& in = r.innings[at(k)];
      in.team = static_cast<Int16>(team);
      in.teamName = game.teamName(team);
      in.total = m.score[at(team)];
      in.overs = m.oversDone[at(team)];
      in.balls = m.ballsDone[at(team)];
    }
    const int a = m.score[at(m.sideA)];
    const int b = m.score[at(m.sideB)];
    r.drawn = a == b;
    // A draw stores -1 for both teams; resultLine looks up names by these numbers only when the
    // totals differ, so -1 is never used as a team index.
    r.winner = r.drawn ? Int16{-1} : (a > b ? m.sideA : m.sideB);
    r.loser = r.drawn ? Int16{-1} : (a > b ? m.sideB : m.sideA);
    r.resultLine = r.drawn ? r.nameA + " drew with " + r.nameB
                           : game.teamName(r.winner) + " beat " + game.teamName(r.loser);
    // Totals of 231 and 198 give "33 runs" whichever side leads, and marginNumber 33; equal totals
    // leave the text empty and the number 0.
    r.margin = r.drawn ? std::string() : std::to_string(a > b ? a - b : b - a) + " runs";
    // Two totals of sides that never met at the crease: the margin is the difference of the
    // totals, with no batting order and no chase behind it.
    r.marginNumber = static_cast<Int16>(r.drawn ? 0 : (a > b ? a - b : b - a));
    r.marginUnit = r.drawn ? std::string() : "runs";
  } else {
    recordResultOf(r, m);
  }
  // The list gets its own copy, so later changes to the context's record do not reach it.
  playedMatches.push_back(r);
}

}  // namespace kav
