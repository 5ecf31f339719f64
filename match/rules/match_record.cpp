// The record of a match built from the match and innings state: the batting card's lines in
// batting order, the bowling card's lines in slot order, the totals, the fall of wickets, the
// over tally and the result.
#include "match/rules/match_record.h"

#include <algorithm>

#include "match/rules/card_figures.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

bool validTeam(int team) { return team >= 0 && team < kTeamCount; }
bool validPlace(int place) { return place >= 1 && place < kPlaces; }

const std::string& noName() {
  static const std::string empty;
  return empty;
}

// Place 0 reads as the side's entry 0 of the names (the team), as the screens' own lookup does.
const std::string& nameAt(const RecordSide& side, int place) {
  return place >= 0 && place < kPlaces ? side.placeNames[at(place)] : noName();
}

}  // namespace

const std::string& slotName(const RecordSide& side, int slot) {
  if (slot < 1 || slot >= kBowlingSlots || slot == kWicketKeeperPlace) return noName();
  return nameAt(side, placeOfSlot(slot));
}

InningsRecord recordInnings(const MatchState& m, const InningsState& in, const RecordSide& batting,
                            const RecordSide& fielding, int oversPerInnings, MatchKind kind, bool closed) {
  InningsRecord r;
  const int team = in.battingSide;
  const int other = in.fieldingSide;
  if (!validTeam(team) || !validTeam(other)) return r;
  const auto ti = at(team);
  const auto oi = at(other);
  const bool ballByBall = kind == MatchKind::BallByBall;
  r.team = static_cast<Int16>(team);
  r.teamName = batting.teamName;
  r.fieldingTeam = static_cast<Int16>(other);
  r.fieldingTeamName = fielding.teamName;
  r.userBatting = batting.user;
  r.userFielding = fielding.user;
  r.wickets = m.wickets[ti];
  r.total = m.score[ti];
  r.extras = m.batsmanRuns[ti][0];

  // The card shows the runs and balls of the batsmen who have been in: the first wickets + 1
  // in the order once a wicket has fallen, and the two at the wicket.
  for (int position = 1; position <= kElevenSize; ++position) {
    BattingLine& line = r.batting[at(position - 1)];
    const int q = batting.battingOrder[at(position)];
    line.atWicket = q == in.striker || q == in.nonStriker;
    line.name = nameAt(batting, q);
    if (!validPlace(q)) continue;
    line.place = static_cast<Int16>(q);
    line.howOut = m.howOut[ti][at(q)];
    line.bowledBy = m.bowledBy[ti][at(q)];
    line.runs = m.batsmanRuns[ti][at(q)];
    if (ballByBall) {
      line.balls = in.ballsFaced[at(q)];
      line.fours = in.fours[at(q)];
      line.sixes = in.sixes[at(q)];
      line.figuresShown = (position < r.wickets + 2 && r.wickets > 0) || line.atWicket;
    } else {
      // A simulated innings keeps who went in by the dismissal alone.
      line.figuresShown = !line.howOut.empty();
    }
  }

  for (std::size_t i = 0; i < kBowlingSlotOrder.size(); ++i) {
    const int slot = kBowlingSlotOrder[i];
    const int place = placeOfSlot(slot);
    BowlingLine& line = r.bowling[i];
    line.slot = static_cast<Int16>(slot);
    line.name = slotName(fielding, slot);
    line.fitness = fielding.fitness[at(place)];
    line.ability = fielding.bowlingAbility[at(place)];
    const auto& figures = m.bowlerFigures[oi][at(slot)];
    line.overs = figures[kFigureOvers];
    if (ballByBall) {
      // The current bowler's over under way (ball 0..4 bowled): the card's part-over.
      line.balls = static_cast<Int16>(slot == in.bowler && in.ball >= 0 && in.ball < 5 ? in.ball + 1 : 0);
    } else if (closed && slot == m.partOverBowler[ti] && m.ballsDone[ti] > 0) {
      line.balls = m.ballsDone[ti];
    }
    line.maidens = figures[kFigureMaidens];
    line.runs = figures[kFigureRuns];
    line.wickets = figures[kFigureWickets];
    line.bowling = ballByBall && slot == in.bowler;
  }

  if (closed) {
    r.overs = m.oversDone[ti];
    r.balls = m.ballsDone[ti];
  } else {
    // While it runs: the overs begun, less the one under way until its sixth ball.
    const bool overComplete = in.ball == 5 || in.ball == 6;
    r.overs = static_cast<Int16>(in.over + (overComplete && in.over < oversPerInnings ? 1 : 0));
    r.balls = static_cast<Int16>(in.ball >= 0 && in.ball < 5 ? in.ball + 1 : 0);
  }
  if (ballByBall) {
    r.oversText = battingCardOvers(in.over, in.ball, oversPerInnings);
    r.ballsKept = true;
    r.fallKept = true;
    for (int w = 1; w <= 10 && w <= r.wickets; ++w) r.fallOfWickets[at(w - 1)] = in.fallOfWickets[at(w)];
    r.partOver = bowlingCardPartOver(in.ball);
    if (in.over > 0 || in.ball == 5 || in.ball == 6) {
      r.lastOverText = lastCompleteOverText(slotName(fielding, in.previousBowler), in.lastOverWickets, in.lastOverRuns);
    }
  } else {
    r.oversText = "Overs " + numberText(r.overs) + (r.balls > 0 ? "." + std::to_string(r.balls) : "");
  }
  r.tally = m.overTally[ti];
  for (int place = 1; place < kPlaces; ++place) {
    r.battingNames[at(place)] = nameAt(batting, place);
    r.fieldingNames[at(place)] = nameAt(fielding, place);
  }
  if (ballByBall) {
    const DeliveryLog& log = m.deliveries[team == m.sideB ? 1 : 0];
    r.deliveries.assign(log.balls.begin(), log.balls.begin() + std::max<int>(0, log.count));
  }
  return r;
}

std::string marginText(int scoreA, int scoreB, int wicketsB) {
  if (scoreA > scoreB) return std::to_string(scoreA - scoreB) + " runs";
  if (scoreA == scoreB) return {};
  return std::to_string(10 - wicketsB) + " wkts";
}

void recordResultOf(MatchRecord& record, const MatchState& m) {
  if (!validTeam(m.sideA) || !validTeam(m.sideB)) return;
  const int scoreA = m.score[at(m.sideA)];
  const int scoreB = m.score[at(m.sideB)];
  const int wicketsB = m.wickets[at(m.sideB)];
  record.drawn = scoreA == scoreB;
  record.winner = record.drawn ? Int16{-1} : (scoreA > scoreB ? m.sideA : m.sideB);
  record.loser = record.drawn ? Int16{-1} : (scoreA > scoreB ? m.sideB : m.sideA);
  record.resultLine = resultLineText(record.nameA, record.nameB, scoreA, scoreB, wicketsB);
  record.margin = marginText(scoreA, scoreB, wicketsB);
  record.marginNumber = static_cast<Int16>(record.drawn ? 0 : (scoreA > scoreB ? scoreA - scoreB : 10 - wicketsB));
  record.marginUnit = record.drawn ? std::string() : (scoreA > scoreB ? "runs" : "wickets");
}

const std::string& placeNameOf(const std::array<std::string, kPlaces>& names, int place) {
  return validPlace(place) ? names[at(place)] : noName();
}

std::string isoDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return {};
  return d.substr(6, 4) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2);
}

int ballsOf(int overs, int balls) { return 6 * overs + (balls > 0 ? balls : 0); }

}  // namespace kav
