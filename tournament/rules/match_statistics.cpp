// The figures a finished match adds to each statistics scope: since the last World Cup (the
// user's team), the World Cup being played (every team) and the whole career (the user's team),
// with the high scores and the record texts of the tournament kind.
#include "tournament/rules/match_statistics.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "common/files/numbers.h"
#include "match/rules/card_figures.h"

namespace kav {

namespace {

// A negative index would wrap to a huge one here, so kinds, teams and squad numbers are
// range-checked before they are used.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

// A record text of fewer than four characters holds no record yet.
bool isEmptyRecord(const std::string& text) { return text.size() < 4; }

// The runs of a best-bowling text, the number after " for".
double runsOfBestBowling(const std::string& text) {
  // The search starts at the first " for" and the number is read from four characters on, so a
  // text without " for" counts as 0 runs.
  std::size_t f = text.find(" for");
  return f == std::string::npos ? 0 : leadingNumber(text, f + 4);
}

// Where one player's figures of a scope are kept.
struct FiguresOf {
  // Both pointers are set together or both stay null; null means the scope keeps no figures for
  // this player.
  Real* stats = nullptr;      // the ten statistics of the scope
  std::string* highScore = nullptr;
};

// What a finished match's figures are read from and written to.
struct FiguresBook {
  // Mostly references, so the book must not outlive the call that builds it. Only the squad and
  // the other teams' figures are written through it.
  int userTeam;
  const TeamSheets& sides;
  const MatchState& match;
  const Teams& teams;
  Squad& squad;
  OtherTeamFigures& otherTeamFigures;
};

// Books one match into one scope. The record texts are chosen by the caller, while figuresOf picks
// the player's block from the scope number.
class ScopeUpdate {
 public:
  ScopeUpdate(const FiguresBook& book, int scope, RecordTexts& records)
      : book_(book), scope_(scope), records_(records) {}

  void side(int team) {
    batting(team);
    bowling(team);
    teamScore(team);
  }

 private:
  // The user's players use their own records in every scope, the World Cup included; other teams
  // have a place only in the World Cup scope. A team sheet entry outside 1 to kSquadSize yields
  // null pointers, which callers must test.
  FiguresOf figuresOf(int team, int place) {
    if (team == book_.userTeam) {
      // The user's players keep their figures in their own records, by squad number.
      const int member = book_.sides.teamSheet[at(team)][at(place)];
      if (member < 1 || member > kSquadSize) return {};
      PlayerRecord& player = book_.squad[at(member)];
      return {&player.playerStats[at(scope_ * kStatsPerBlock)], &player.highScoreText[at(scope_)]};
    }
    if (scope_ != kTournamentBlock) return {};
    TournamentFigures& f = book_.otherTeamFigures[at(team)][at(place)];
    return {f.stats.data(), &f.highScoreText};
  }

  void batting(int team) {
    const MatchState& m = book_.match;
    for (int place = 1; place <= kElevenSize; ++place) {
      const std::string& howOut = m.howOut[at(team)][at(place)];
      if (howOut.empty() && m.bowledBy[at(team)][at(place)].empty()) continue;  // did not bat
      FiguresOf f = figuresOf(team, place);
      if (!f.stats) continue;
      const int runs = m.batsmanRuns[at(team)][at(place)];
      f.stats[kStatInnings] += 1;
      std::string suffix = " not out ";
      // Only the exact text "not out" spares the batsman a dismissal; any other text adds to times
      // out.
      if (howOut != "not out") {
        f.stats[kStatTimesOut] += 1;
        suffix = " ";
      }
      f.stats[kStatRuns] += static_cast<Real>(runs);
      if (runs >= 50) f.stats[kStatFifties] += 1;
      // Only a higher score replaces the text, so 45 not out leaves an earlier 45 standing.
      if (runs > leadingNumber(*f.highScore)) *f.highScore = numberText(runs) + suffix;
      std::string& record = records_[kRecordHighestScore];
      if (isEmptyRecord(record) || runs > leadingNumber(record))
        record = numberText(runs) + suffix + book_.sides.playerNames[at(team)][at(place)];
    }
  }

  void bowling(int team) {
    const MatchState& m = book_.match;
    for (int slot : kBowlingSlotOrder) {
      // Match figures are held by bowling slot, but names and kept figures go by place in the
      // side, hence the conversion.
      const int place = placeOfSlot(slot);
      const auto& figures = m.bowlerFigures[at(team)][at(slot)];
      const int overs = figures[kFigureOvers];
      const int runs = figures[kFigureRuns];
      const int wickets = figures[kFigureWickets];
      if (FiguresOf f = figuresOf(team, place); f.stats) {
        f.stats[kStatOversBowled] += static_cast<Real>(overs);
        f.stats[kStatRunsConceded] += static_cast<Real>(runs);
        f.stats[kStatWickets] += static_cast<Real>(wickets);
        if (wickets > 4) f.stats[kStatFiveWickets] += 1;
        const Real bestW = f.stats[kStatBestWickets];
        const Real bestR = f.stats[kStatBestRuns];
        // Zero wickets with zero runs marks a best not yet set, so the first figures are taken as
        // they are. After that more wickets win, then fewer runs: 3 for 60 beats 2 for 40, and 3
        // for 50 beats 3 for 60.
        if ((bestW == 0 && bestR == 0) || static_cast<Real>(wickets) > bestW ||
            (static_cast<Real>(wickets) == bestW && static_cast<Real>(runs) < bestR)) {
          f.stats[kStatBestWickets] = static_cast<Real>(wickets);
          f.stats[kStatBestRuns] = static_cast<Real>(runs);
        }
      }
      std::string& recordWickets = records_[kRecordBestBowlingWickets];
      std::string& recordRest = records_[kRecordBestBowlingRest];
      const double storedWickets = leadingNumber(recordWickets);
      // The record is split over two texts, wickets in one and runs with the name in the other, so
      // both must be replaced together. Emptiness is judged on the second, since a wicket count
      // alone is shorter than four characters.
      if (isEmptyRecord(recordRest) || wickets > storedWickets ||
          (wickets == storedWickets && runs < runsOfBestBowling(recordRest))) {
        recordWickets = numberText(wickets);
        recordRest = " for" + numberText(runs) + " " + book_.sides.playerNames[at(team)][at(place)];
      }
    }
  }

  void teamScore(int team) {
    const int score = book_.match.score[at(team)];
    const std::string text = numberText(score) + " for" + numberText(book_.match.wickets[at(team)]) + " " +
                             book_.teams[at(team)].teamName;
    std::string& highest = records_[kRecordHighestTeamScore];
    // The first score booked fills both the highest and the lowest record; later an equal score
    // leaves the earlier holder in place.
    if (isEmptyRecord(highest) || score > leadingNumber(highest)) highest = text;
    std::string& lowest = records_[kRecordLowestTeamScore];
    if (isEmptyRecord(lowest) || score < leadingNumber(lowest)) lowest = text;
  }

  const FiguresBook& book_;
  int scope_;
  RecordTexts& records_;
};

}  // namespace

// Figures are added to running totals, so this must run once per finished match, while the sides
// and team sheets are still those of that match.
void updateStatistics(const TournamentRun& run, const TeamSheets& sides, const MatchState& match, StageTables& stage,
                      SaveSetContents& save, OtherTeamFigures& otherTeamFigures) {
  const int kind = run.tournamentKind;
  const FiguresBook book{run.userTeam, sides, match, save.teams, save.squad, otherTeamFigures};
  if (kind < 0 || kind >= kKindCount) return;
  for (int scope = kRecentBlock; scope <= kCareerBlock; ++scope) {
    // The World Cup scope is passed over for other tournament kinds, which therefore update only
    // the recent and career scopes.
    if (scope == kTournamentBlock && kind != kKindWorldCup) continue;
    RecordTexts& records = scope == kRecentBlock       ? stage.recordsTable[kRecentRecords][at(kind)]
                           : scope == kTournamentBlock ? stage.recordsTable[kTournamentRecords][at(kind)]
                                                       : save.master.kindRecords[at(kind)];
    ScopeUpdate update(book, scope, records);
    for (int team : {int{match.sideA}, int{match.sideB}}) {
      if (team < 0 || team >= kTeamCount) continue;
      // In a World Cup match between the user's team 3 and team 5, team 3 is booked in all three
      // scopes and team 5 in the World Cup scope alone, so the recent and career records hold only
      // the user's side.
      if (scope == kTournamentBlock || team == run.userTeam) update.side(team);
    }
  }
}

}  // namespace kav
