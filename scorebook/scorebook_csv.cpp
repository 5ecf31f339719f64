/*
 * Turns match records and a squad into the lines of several CSV tables. Each function builds its
 * lines with Row, whose chained calls set the column order, and returns them as finished text. The
 * match tables begin every line with the match's number, which ties the tables together, and come
 * without a header; the career table brings its own. Values that were not kept become empty
 * fields, so that every line of a table has the same columns.
 */
#include "scorebook/scorebook_csv.h"

#include <array>
#include <cmath>

#include "common/files/numbers.h"
#include "common/files/trimmed.h"
#include "match/rules/ball_log.h"

namespace kav {

namespace {

constexpr std::string_view kEnd = "\r\n";

// A row of fields joined by commas and closed by CR LF.
class Row {
 public:
  Row& text(const std::string& value) { return field(csvText(value)); }
  Row& number(long long value) { return field(std::to_string(value)); }
  Row& real(double value) { return field(shortestReal(value)); }
  // Writes the value without quotes or escaping. It serves here for the empty field of a missing
  // number, which differs from the quoted "" that an empty text gives.
  Row& bare(const std::string& value) { return field(value); }
  std::string done() const { return row_ + std::string(kEnd); }

 private:
  Row& field(const std::string& value) {
    // A flag is needed because an empty row_ does not prove that no field was added: after an
    // empty first field the comma would be lost and the columns would shift.
    if (!first_) row_ += ',';
    first_ = false;
    row_ += value;
    return *this;
  }
  std::string row_;
  bool first_ = true;
};

const char* kindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::BallByBall: return "ball-by-ball";
    case MatchKind::Simulated: return "simulated";
    case MatchKind::Quick: return "quick";
  }
  return "";
}

// A negative team stands for nobody and gives an empty name; any other that is not sideA is taken
// as the second side.
std::string teamNameOf(const MatchRecord& r, int team) {
  if (team < 0) return {};
  return team == r.sideA ? r.nameA : r.nameB;
}

// The bowler's name of a dismissal ("b. M. Linley" gives "M. Linley").
std::string bowlerOfDismissal(const std::string& bowledBy) {
  const std::string text = trimmed(bowledBy);
  return text.rfind("b. ", 0) == 0 ? text.substr(3) : std::string();
}

// The fielder of a dismissal: the catcher ("c. D. Garside"), the bowler himself when he caught
// it, nobody otherwise (the game names no fielder of a run out).
std::string fielderOfDismissal(WicketKind kind, const std::string& howOut, const std::string& bowledBy) {
  if (kind == WicketKind::CaughtAndBowled) return bowlerOfDismissal(bowledBy);
  if (kind != WicketKind::Caught) return {};
  // Drops the "c. " in front of the name without testing for it, so this kind must come only with
  // a text of that form.
  return trimmed(howOut).substr(3);
}

// The order is that of the blocks in a player's statistics; the same index also picks his
// part-overs and high score.
constexpr std::array<const char*, 3> kBlockNames = {"recent", "tournament", "career"};

}  // namespace

// Every text is quoted, so commas and line breaks inside it stay within the field, and a quote is
// doubled: 6" becomes "6""".
std::string csvText(const std::string& text) {
  std::string out = "\"";
  for (char c : trimmed(text)) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The part after the point counts balls, not tenths: 9 overs and 3 balls give "9.3", 10 full overs
// "10". Such values cannot be added up, so the tables give the number of balls beside them.
std::string oversField(int overs, int balls) {
  return std::to_string(overs) + (balls > 0 ? "." + std::to_string(balls) : "");
}

std::string matchRow(const MatchRecord& r, int number, const std::string& scorecardName, const std::string& dataFile) {
  Row row;
  row.number(number).number(r.year).text(r.tournament).text(r.stage).number(r.fixture).text(r.ground).text(r.date);
  row.text(kindName(r.kind)).text(r.nameA).text(r.nameB);
  // A quick result is two totals of sides that never met at the crease: nobody batted first.
  row.text(r.inningsCount == 0 ? std::string() : r.nameA);
  row.text(teamNameOf(r, r.tossWinner)).text(r.tossChoice);
  // Goes through the innings records whatever inningsCount says, with four fields for each, to
  // keep the later columns in place. A match without innings shows its totals if they were kept,
  // and otherwise four empty fields.
  for (const InningsRecord& in : r.innings) {
    if (r.inningsCount == 0 && !r.totalsKept) {
      row.bare("").bare("").text("").bare("");
    } else if (r.inningsCount == 0) {
      row.number(in.total).bare("").text("").bare("");
    } else {
      row.number(in.total).number(in.wickets).text(oversField(in.overs, in.balls)).number(ballsOf(in.overs, in.balls));
    }
  }
  const bool decided = r.winner >= 0 || r.drawn;
  row.text(r.drawn ? "tie" : (decided ? "won" : ""));
  row.text(teamNameOf(r, r.winner));
  // Without a unit there is no margin, and an empty field keeps it from being read as a margin of
  // 0.
  if (r.marginUnit.empty()) {
    row.bare("");
  } else {
    row.number(r.marginNumber);
  }
  row.text(r.marginUnit).text(r.resultLine).text(scorecardName).text(dataFile);
  return row.done();
}

std::string inningsRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    for (std::size_t position = 0; position < in.batting.size(); ++position) {
      const BattingLine& line = in.batting[position];
      // The position comes from the place in the list, so a skipped line leaves a gap: if the
      // second is not shown, the rows are numbered 1 and 3.
      if (!line.figuresShown) continue;
      const WicketKind kind = wicketKindOf(line.howOut, line.bowledBy);
      Row row;
      row.number(number).number(k + 1).text(in.teamName).number(static_cast<long long>(position + 1));
      row.text(line.name).text(wicketKindName(kind)).text(fielderOfDismissal(kind, line.howOut, line.bowledBy));
      row.text(bowlerOfDismissal(line.bowledBy)).number(line.runs);
      // Balls and boundaries that were not recorded stay empty, since 0 would claim that he faced
      // none.
      if (in.ballsKept) {
        row.number(line.balls).number(line.fours).number(line.sixes);
      } else {
        row.bare("").bare("").bare("");
      }
      out += row.done();
    }
  }
  return out;
}

std::string oversRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const OverTally& tally = r.innings[static_cast<std::size_t>(k)].tally;
    // Stops at kMaxOvers even if the tally claims more, which bounds the index into its runs and
    // wickets. Overs are indexed from 0 and written from 1.
    for (int over = 0; over < tally.overs && over < kMaxOvers; ++over) {
      const auto o = static_cast<std::size_t>(over);
      out += Row().number(number).number(k + 1).number(over + 1).number(tally.runs[o]).number(tally.wickets[o]).done();
    }
  }
  return out;
}

std::string bowlingRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    for (const BowlingLine& line : in.bowling) {
      // A bowler who has not begun an over has no spell (one who is in his first over has).
      if (line.overs == 0 && line.balls == 0 && line.runs == 0 && line.wickets == 0 && !line.bowling) continue;
      Row row;
      row.number(number).number(k + 1).text(in.fieldingTeamName).text(line.name);
      row.text(oversField(line.overs, line.balls)).number(ballsOf(line.overs, line.balls));
      row.number(line.maidens).number(line.runs).number(line.wickets);
      out += row.done();
    }
  }
  return out;
}

// Writes one row for every innings counted, even one in which nothing has been scored.
std::string totalsRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    Row row;
    row.number(number).number(k + 1).text(in.teamName).number(in.total).number(in.wickets);
    row.text(oversField(in.overs, in.balls)).number(ballsOf(in.overs, in.balls));
    // Every extra of the game is a bye: no ball is ever wide, a no-ball or off the pad.
    row.number(in.extras).number(in.extras).number(0).number(0).number(0);
    out += row.done();
  }
  return out;
}

std::string deliveriesRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    for (const BallRecord& ball : in.deliveries) {
      Row row;
      // The over is kept from 0 and written from 1, in step with the overs table; the ball's
      // number is written as it is kept.
      row.number(number).number(k + 1).number(ball.over + 1).number(ball.ball);
      row.text(in.teamName).text(in.fieldingTeamName);
      row.text(placeNameOf(in.battingNames, ball.striker)).text(placeNameOf(in.battingNames, ball.nonStriker));
      row.text(placeNameOf(in.fieldingNames, placeOfSlot(ball.bowler)));
      // The byes appear twice, once as the ball's extras and once as their kind; the zeros fill
      // the kinds the game does not have.
      row.number(ball.batRuns).number(ball.byes).number(ball.byes).number(0).number(0).number(0);
      const bool wicket = ball.wicket != WicketKind::None;
      row.text(wicket ? wicketKindName(ball.wicket) : "");
      row.text(wicket ? placeNameOf(in.battingNames, ball.playerOut) : "");
      row.text(wicket ? placeNameOf(in.fieldingNames, ball.fielder) : "");
      out += row.done();
    }
  }
  return out;
}

std::string careerCsv(const Squad& squad, const PartOverBalls& partOvers) {
  std::string out = std::string(kCareerHeader) + std::string(kEnd);
  // Players are numbered from 1, and entry 0 of the squad is not written. Each gets three rows,
  // one for each block.
  for (int player = 1; player <= kSquadSize; ++player) {
    const PlayerRecord& p = squad[static_cast<std::size_t>(player)];
    for (std::size_t block = 0; block < kBlockNames.size(); ++block) {
      Row row;
      row.number(player).text(p.name).text(kBlockNames[block]);
      // The blocks lie one after another in a single array, so the third begins at 2 *
      // kStatsPerBlock.
      const auto stat = [&](int k) { return p.playerStats[block * kStatsPerBlock + static_cast<std::size_t>(k)]; };
      for (int k = 0; k < kStatsPerBlock; ++k) {
        if (k == kStatOversBowled) {
          // The statistics keep whole overs; the part-overs' balls come beside them.
          const int part = partOvers[static_cast<std::size_t>(player)][block];
          // The overs are stored as a real number and are rounded before use. The loose balls may
          // add up to further whole overs: 12 overs and 8 balls make 80 balls, written as "13.2"
          // and 80. This one statistic therefore fills two columns.
          const int balls = static_cast<int>(std::lround(stat(k))) * 6 + part;
          row.text(oversField(balls / 6, balls % 6)).number(balls);
        } else {
          row.real(stat(k));
        }
      }
      row.text(p.highScoreText[block]);
      out += row.done();
    }
  }
  return out;
}

// Counts line feeds and takes one off for the header, so empty text and a lone header both give 0.
// A last line without a line feed is not counted, while a line feed inside a quoted field is.
int csvRowCount(const std::string& bytes) {
  int lines = 0;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;
  return lines > 0 ? lines - 1 : 0;
}

}  // namespace kav
