#pragma once
// Every field of the tournament's run that the rest of the run reads, named, in one order: the
// run kept on the disk after each finished match is written and read through this list, so the
// writer and the reader can never disagree on a field. A visitor `v` takes each field as
// `v(name, value)`: a number, a flag, a text, or a table of them (one line of the file); tables
// of records and records are opened with `v.open(name)` and closed with `v.close()`, so each
// field is named by its whole path ("match.score", "teams.3.eleven.5.name").
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/files/game_records.h"
#include "match/rules/ball_log.h"
#include "match/rules/match_context.h"
#include "match/rules/match_record.h"
#include "tournament/rules/tournament_state.h"

namespace kav::kept_run {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The most entries a table of variable length may hold in a kept run (the balls of a match).
inline constexpr int kMostKeptEntries = 4096;

// One ball of a match's log, its ten figures on one line (a match keeps hundreds of them).
inline std::array<Int16, 10> packedBall(const BallRecord& b) {
  return {b.over, b.ball, b.striker, b.nonStriker, b.bowler, b.batRuns, b.byes, static_cast<Int16>(b.wicket),
          b.playerOut, b.fielder};
}
inline BallRecord unpackedBall(const std::array<Int16, 10>& p) {
  return {p[0], p[1], p[2], p[3], p[4], p[5], p[6], static_cast<WicketKind>(p[7]), p[8], p[9]};
}

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// A single value the visitor writes in one field.
template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                          std::is_same_v<T, std::optional<std::string>>;

template <class V, class T>
void field(V& v, const std::string& name, T& value);

// Records: each lists its fields.
template <class V>
void describe(V& v, PlaceAttributes& p) {
  field(v, "fitness", p.fitness);
  field(v, "batting", p.batting);
  field(v, "bowling", p.bowling);
  field(v, "form", p.form);
}

template <class V>
void describe(V& v, OverTally& o) {
  field(v, "runs", o.runs);
  field(v, "wickets", o.wickets);
  field(v, "overs", o.overs);
}

template <class V>
void describe(V& v, DeliveryLog& log) {
  field(v, "balls", log.balls);
  field(v, "count", log.count);
}

template <class V>
void describe(V& v, MatchState& m) {
  field(v, "sideA", m.sideA);
  field(v, "sideB", m.sideB);
  field(v, "winner", m.winner);
  field(v, "loser", m.loser);
  field(v, "drawn", m.drawn);
  field(v, "score", m.score);
  field(v, "wickets", m.wickets);
  field(v, "oversDone", m.oversDone);
  field(v, "ballsDone", m.ballsDone);
  field(v, "batsmanRuns", m.batsmanRuns);
  field(v, "howOut", m.howOut);
  field(v, "bowledBy", m.bowledBy);
  field(v, "bowlerFigures", m.bowlerFigures);
  field(v, "teamTotals", m.teamTotals);
  field(v, "overTally", m.overTally);
  field(v, "deliveries", m.deliveries);
  field(v, "partOverBowler", m.partOverBowler);
}

template <class V>
void describe(V& v, InningsState& in) {
  field(v, "battingSide", in.battingSide);
  field(v, "fieldingSide", in.fieldingSide);
  field(v, "over", in.over);
  field(v, "ball", in.ball);
  field(v, "striker", in.striker);
  field(v, "nonStriker", in.nonStriker);
  field(v, "bowler", in.bowler);
  field(v, "previousBowler", in.previousBowler);
  field(v, "riskLevel", in.riskLevel);
  field(v, "fieldSetting", in.fieldSetting);
  field(v, "ballEvent", in.ballEvent);
  field(v, "inningsOver", in.inningsOver);
  field(v, "inningsClosed", in.inningsClosed);
  field(v, "lastManOut", in.lastManOut);
  field(v, "overRuns", in.overRuns);
  field(v, "overWickets", in.overWickets);
  field(v, "overBatRuns", in.overBatRuns);
  field(v, "lastOverRuns", in.lastOverRuns);
  field(v, "lastOverWickets", in.lastOverWickets);
  field(v, "requiredRate", in.requiredRate);
  field(v, "ballsFaced", in.ballsFaced);
  field(v, "fours", in.fours);
  field(v, "sixes", in.sixes);
  field(v, "fallOfWickets", in.fallOfWickets);
  field(v, "aggression", in.aggression);
  field(v, "battingQuality", in.battingQuality);
  field(v, "runsThisBall", in.runsThisBall);
  field(v, "extrasThisBall", in.extrasThisBall);
  field(v, "strikerAtBall", in.strikerAtBall);
  field(v, "dismissed", in.dismissed);
  field(v, "shotAngle", in.shotAngle);
  field(v, "catcher", in.catcher);
  field(v, "catchFielder", in.catchFielder);
  field(v, "pendingCatch", in.pendingCatch);
  field(v, "replayPass", in.replayPass);
  field(v, "listMode", in.listMode);
}

template <class V>
void describe(V& v, BallAnimation& a) {
  field(v, "flightSteps", a.flightSteps);
  field(v, "flightStep", a.flightStep);
  field(v, "stepX", a.stepX);
  field(v, "stepY", a.stepY);
  field(v, "ballX", a.ballX);
  field(v, "ballY", a.ballY);
  field(v, "batsmanY", a.batsmanY);
  field(v, "stepsInGround", a.stepsInGround);
  field(v, "runKey", a.runKey);
  field(v, "throwEnd", a.throwEnd);
  field(v, "throwSteps", a.throwSteps);
  field(v, "throwStep", a.throwStep);
  field(v, "lastFielderX", a.lastFielderX);
  field(v, "lastFielderY", a.lastFielderY);
  field(v, "matchScreenFlag", a.matchScreenFlag);
}

template <class V>
void describe(V& v, BattingLine& b) {
  field(v, "place", b.place);
  field(v, "name", b.name);
  field(v, "howOut", b.howOut);
  field(v, "bowledBy", b.bowledBy);
  field(v, "runs", b.runs);
  field(v, "balls", b.balls);
  field(v, "fours", b.fours);
  field(v, "sixes", b.sixes);
  field(v, "figuresShown", b.figuresShown);
  field(v, "atWicket", b.atWicket);
}

template <class V>
void describe(V& v, BowlingLine& b) {
  field(v, "slot", b.slot);
  field(v, "name", b.name);
  field(v, "fitness", b.fitness);
  field(v, "ability", b.ability);
  field(v, "overs", b.overs);
  field(v, "balls", b.balls);
  field(v, "maidens", b.maidens);
  field(v, "runs", b.runs);
  field(v, "wickets", b.wickets);
  field(v, "bowling", b.bowling);
}

template <class V>
void describe(V& v, InningsRecord& r) {
  field(v, "team", r.team);
  field(v, "teamName", r.teamName);
  field(v, "fieldingTeam", r.fieldingTeam);
  field(v, "fieldingTeamName", r.fieldingTeamName);
  field(v, "userBatting", r.userBatting);
  field(v, "userFielding", r.userFielding);
  field(v, "batting", r.batting);
  field(v, "extras", r.extras);
  field(v, "total", r.total);
  field(v, "wickets", r.wickets);
  field(v, "overs", r.overs);
  field(v, "balls", r.balls);
  field(v, "oversText", r.oversText);
  field(v, "ballsKept", r.ballsKept);
  field(v, "fallKept", r.fallKept);
  field(v, "fallOfWickets", r.fallOfWickets);
  field(v, "bowling", r.bowling);
  field(v, "partOver", r.partOver);
  field(v, "lastOverText", r.lastOverText);
  field(v, "tally", r.tally);
  field(v, "battingNames", r.battingNames);
  field(v, "fieldingNames", r.fieldingNames);
  field(v, "deliveries", r.deliveries);
}

template <class V>
void describe(V& v, MatchRecord& r) {
  field(v, "kind", r.kind);
  field(v, "year", r.year);
  field(v, "tournamentKind", r.tournamentKind);
  field(v, "tournament", r.tournament);
  field(v, "stage", r.stage);
  field(v, "fixture", r.fixture);
  field(v, "oversPerInnings", r.oversPerInnings);
  field(v, "date", r.date);
  field(v, "ground", r.ground);
  field(v, "sideA", r.sideA);
  field(v, "sideB", r.sideB);
  field(v, "nameA", r.nameA);
  field(v, "nameB", r.nameB);
  field(v, "userTeam", r.userTeam);
  field(v, "tossWinner", r.tossWinner);
  field(v, "tossChoice", r.tossChoice);
  field(v, "inningsCount", r.inningsCount);
  field(v, "totalsKept", r.totalsKept);
  field(v, "innings", r.innings);
  field(v, "winner", r.winner);
  field(v, "loser", r.loser);
  field(v, "drawn", r.drawn);
  field(v, "resultLine", r.resultLine);
  field(v, "margin", r.margin);
  field(v, "marginNumber", r.marginNumber);
  field(v, "marginUnit", r.marginUnit);
}

template <class V>
void describe(V& v, PlayerRecord& p) {
  field(v, "name", p.name);
  field(v, "countyClub", p.countyClub);
  field(v, "description", p.description);
  field(v, "batting", p.batting);
  field(v, "bowling", p.bowling);
  field(v, "fitness", p.fitness);
  field(v, "form", p.form);
  field(v, "playerStats", p.playerStats);
  field(v, "highScoreText", p.highScoreText);
  field(v, "squadMark", p.squadMark);
}

template <class V>
void describe(V& v, ElevenPlayer& p) {
  field(v, "name", p.name);
  field(v, "batting", p.batting);
  field(v, "bowling", p.bowling);
}

template <class V>
void describe(V& v, TeamRecord& t) {
  field(v, "teamName", t.teamName);
  field(v, "captainName", t.captainName);
  field(v, "teamRating", t.teamRating);
  field(v, "worldCupVenues", t.worldCupVenues);
  field(v, "captainRecord", t.captainRecord);
  field(v, "internationalTable", t.internationalTable);
  field(v, "leagueTable", t.leagueTable);
  field(v, "eleven", t.eleven);
}

template <class V>
void describe(V& v, MasterStats& m) {
  field(v, "allTimeRecords", m.allTimeRecords);
  field(v, "venueNames", m.venueNames);
  field(v, "holderName", m.holderName);
  field(v, "unusedHistoryText", m.unusedHistoryText);
  field(v, "kindRecords", m.kindRecords);
  field(v, "oversOfKind", m.oversOfKind);
}

template <class V>
void describe(V& v, PositionData& p) {
  field(v, "nonQualifier", p.nonQualifier);
  field(v, "tableLeader", p.tableLeader);
  field(v, "excludedCount", p.excludedCount);
  field(v, "resultLines", p.resultLines);
  field(v, "squadList", p.squadList);
  field(v, "fixtureTable", p.fixtureTable);
  field(v, "yearDraw", p.yearDraw);
  field(v, "groundOfMatch", p.groundOfMatch);
  field(v, "standingsOrder", p.standingsOrder);
}

template <class V>
void describe(V& v, UserRecord& u) {
  // The speed and the resume flag are the launcher's: a start that carries the run on writes
  // its own, and the run keeps to them.
  field(v, "year", u.year);
  field(v, "userTeam", u.userTeam);
  field(v, "level", u.level);
  field(v, "soundOn", u.soundOn);
  field(v, "versionText", u.versionText);
  field(v, "startDate", u.startDate);
  field(v, "userName", u.userName);
}

// The save set as the run holds it (the match data is the game's own and is read afresh).
template <class V>
void describeSaveSet(V& v, SaveSetContents& set) {
  field(v, "user", set.user);
  field(v, "teams", set.teams);
  field(v, "squad", set.squad);
  field(v, "master", set.master);
  field(v, "position", set.position);
}

template <class V>
void describe(V& v, TournamentFigures& f) {
  field(v, "stats", f.stats);
  field(v, "highScoreText", f.highScoreText);
}

// The run: where the year's tournaments stand, the stage's tables, the team-selection list, the
// nine sides, the fixture last played, the save set as it stands and the other teams' World Cup
// figures. The records of the matches played are kept in a file of their own.
template <class V>
void describeRun(V& v, TournamentState& t) {
  TournamentRun& r = t;
  field(v, "year", r.year);
  field(v, "tournamentKind", r.tournamentKind);
  field(v, "stageIndex", r.stageIndex);
  field(v, "userStage", r.userStage);
  field(v, "currentMatch", r.currentMatch);
  field(v, "week", r.week);
  field(v, "batchFirst", r.batchFirst);
  field(v, "batchLast", r.batchLast);
  field(v, "menuMode", r.menuMode);
  field(v, "hasTableItem", r.hasTableItem);
  field(v, "knockoutKind", r.knockoutKind);
  field(v, "groupCount", r.groupCount);
  field(v, "tableFirst", r.tableFirst);
  field(v, "tableLast", r.tableLast);
  field(v, "qualifierCount", r.qualifierCount);
  field(v, "nonQualifier", r.nonQualifier);
  field(v, "excludedCount", r.excludedCount);
  field(v, "tableLeader", r.tableLeader);
  field(v, "venueSet", r.venueSet);
  field(v, "championsShown", r.championsShown);
  field(v, "replayFlag", r.replayFlag);
  field(v, "userQualifies", r.userQualifies);
  field(v, "championTeam", r.championTeam);
  field(v, "seriesWins", r.seriesWins);
  field(v, "seriesDraws", r.seriesDraws);
  field(v, "userTeam", r.userTeam);
  field(v, "level", r.level);
  field(v, "drawnReplays", r.drawnReplays);
  field(v, "lastMenuChoice", r.lastMenuChoice);
  field(v, "panelShowsTable", r.panelShowsTable);

  StageTables& stage = t;
  field(v, "matchResult", stage.matchResult);
  field(v, "recordsTable", stage.recordsTable);

  TeamSelectionList& list = t;
  field(v, "listKind", list.listKind);
  field(v, "listRow", list.listRow);
  field(v, "listFirst", list.listFirst);
  field(v, "listLast", list.listLast);
  field(v, "role", list.role);
  field(v, "roleBackup", list.roleBackup);

  TeamSheets& sides = t;
  field(v, "teamSheet", sides.teamSheet);
  field(v, "battingOrder", sides.battingOrder);
  field(v, "placeAttributes", sides.placeAttributes);
  field(v, "playerNames", sides.playerNames);
  field(v, "batRating", sides.batRating);
  field(v, "bowlRating", sides.bowlRating);

  FixtureInPlay& fixture = t;
  field(v, "match", fixture.match);
  field(v, "innings", fixture.innings);
  field(v, "record", fixture.record);
  field(v, "ballAnimation", t.ballAnimation);

  v.open("save");
  describeSaveSet(v, t.save);
  v.close();
  field(v, "otherTeamFigures", t.otherTeamFigures);
}

template <class V, class T>
void field(V& v, const std::string& name, T& value) {
  if constexpr (kIsPlain<T>) {
    v(name, value);
  } else if constexpr (std::is_same_v<T, BallRecord>) {
    std::array<Int16, 10> packed = packedBall(value);
    v(name, packed);
    value = unpackedBall(packed);
  } else if constexpr (IsVector<T>::value) {
    // Its length, then its entries; a length no match can reach is damage.
    int count = static_cast<int>(value.size());
    v(name + ".count", count);
    if (count < 0 || count > kMostKeptEntries) {
      v.reject(name + ".count", "holds more entries than a tournament keeps");
      return;
    }
    value.resize(static_cast<std::size_t>(count));
    v.open(name);
    for (std::size_t i = 0; i < value.size(); ++i) field(v, std::to_string(i), value[i]);
    v.close();
  } else if constexpr (IsArray<T>::value) {
    using Element = typename T::value_type;
    if constexpr (std::is_arithmetic_v<Element> || std::is_enum_v<Element>) {
      v(name, value);  // a table of numbers: one line
    } else {
      v.open(name);
      for (std::size_t i = 0; i < value.size(); ++i) field(v, std::to_string(i), value[i]);
      v.close();
    }
  } else {
    v.open(name);
    describe(v, value);
    v.close();
  }
}

}  // namespace kav::kept_run
