/*
 * Turns a match record into the plain text of its scorecard. Both cards are drawn in a blank grid
 * at 1-based screen rows and columns, so where two texts meet, the later one wins. The grid then
 * gives up its columns from 24 on, without the blanks at the end, as one string per row. The whole
 * text puts these rows, indented, between headings, rules and the result, and passes every line
 * through one helper that trims it and ends it.
 */
#include "scorebook/scorecard_text.h"

#include <algorithm>

#include "common/files/numbers.h"
#include "match/rules/card_figures.h"

namespace kav {

namespace {

constexpr int kColumns = 80;
constexpr std::string_view kIndent = "  ";

// A few rows of the text grid, written as the screen writes them: from a column on, over what
// was there, cut at the right edge.
class TextRows {
 public:
  TextRows(int firstRow, int lastRow)
      : first_(firstRow), rows_(static_cast<std::size_t>(lastRow - firstRow + 1), std::string(kColumns, ' ')) {}

  void put(int row, int column, std::string_view text) {
    // `row` is a screen row and must lie between the two given to the constructor, since it is
    // used as an index unchecked; the loop below guards the right edge alone.
    std::string& line = rows_[static_cast<std::size_t>(row - first_)];
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::size_t c = static_cast<std::size_t>(column - 1) + i;
      if (c >= line.size()) break;
      line[c] = text[i];
    }
  }

  // Columns 24..80 of each row, blanks at the end cut off.
  std::vector<std::string> cardColumns() const {
    std::vector<std::string> out;
    for (const std::string& line : rows_) {
      std::string part = line.substr(kCardFirstColumn - 1);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
      // erased and comes out empty. addCardRows relies on that to find the rows to drop.
      part.erase(part.find_last_not_of(' ') + 1);
      out.push_back(std::move(part));
    }
    return out;
  }

 private:
  int first_;
  std::vector<std::string> rows_;
};

std::string withNumber(std::string_view pattern, int value) { return formatUsing(pattern, {double(value)}); }

void addLine(std::string& out, const std::string& line) {
  std::string cut = line.substr(0, kColumns);
  cut.erase(cut.find_last_not_of(' ') + 1);
  out += cut;
  out += '\n';
}

// A card's rows, without the empty ones at its end (a simulated innings has no fall of wickets).
void addCardRows(std::string& out, const std::vector<std::string>& rows) {
  std::size_t count = rows.size();
  while (count > 0 && rows[count - 1].empty()) --count;
  // Empty rows between filled ones stay as blank lines. With the indent, screen column 24 lands in
  // column 3 of the text.
  for (std::size_t i = 0; i < count; ++i) addLine(out, rows[i].empty() ? rows[i] : std::string(kIndent) + rows[i]);
}

std::string oversOf(const InningsRecord& in) {
  // 19 overs and 3 balls give "19.3"; 19 overs and no balls give "19".
  return std::to_string(in.overs) + (in.balls > 0 ? "." + std::to_string(in.balls) : "");
}

}  // namespace

std::vector<std::string> battingCardRows(const InningsRecord& in) {
  TextRows rows(kBattingCardFirstRow, kBattingCardLastRow);
  for (int position = 1; position <= kElevenSize; ++position) {
    const BattingLine& line = in.batting[static_cast<std::size_t>(position - 1)];
    const int row = position + 5;
    std::string name = in.userBatting ? withNumber("##. ", position) : std::string();
    name += line.name;
    rows.put(row, 24, name);
    // A line whose place is 0 shows the name alone.
    if (line.place == 0) continue;
    rows.put(row, 40, line.howOut);
    rows.put(row, 56, line.bowledBy);
    if (line.figuresShown && !in.ballsKept) {
      rows.put(row, 71, withNumber("###", line.runs));
    } else if (line.figuresShown) {
      rows.put(row, 71, withNumber("### ", line.runs) + withNumber("####)", line.balls));
      // The closing bracket falls in column 79 (71 + 4 + 4). The opening one is counted back from
      // there by the length of the number's text, and must be put last, or the padded number would
      // overwrite it.
      rows.put(row, 79 - static_cast<int>(numberText(line.balls).size()), "(");
    }
  }
  // The label takes 11 columns, so the figure starts in column 71, under the batsmen's runs; the
  // total below lines up the same way.
  rows.put(18, 60, withNumber("Extras     ###", in.extras));
  rows.put(18, 25, in.oversText);
  rows.put(20, 60, withNumber("Total      ###", in.total) + battingCardWickets(in.wickets));
  return rows.cardColumns();
}

std::vector<std::string> bowlingCardRows(const InningsRecord& in) {
  TextRows rows(kBowlingCardFirstRow, kBowlingCardLastRow);
  rows.put(7, 25, "Bowler     Fitness  Ability  Overs  Mdns   Runs   Wkts");
  // 0 means that no line is marked as bowling, since the bowlers' rows begin at 8.
  int bowlerRow = 0;
  for (std::size_t i = 0; i < in.bowling.size(); ++i) {
    const BowlingLine& line = in.bowling[i];
    // Seven bowlers fill rows 8 to 14, just above the fall of wickets in row 15.
    const int row = 8 + static_cast<int>(i);
    if (line.bowling) bowlerRow = row;
    // Slot 7 is printed as 6.
    std::string name = in.userFielding ? withNumber("#.", line.slot == 7 ? 6 : line.slot) : std::string();
    rows.put(row, 24, name + line.name);
    rows.put(row, 39, withNumber("##", line.fitness));
    rows.put(row, 48, withNumber("##", line.ability));
    const int columns[] = {54, 61, 68, 75};
    const int figures[] = {line.overs, line.maidens, line.runs, line.wickets};
    for (int k = 0; k < 4; ++k) rows.put(row, columns[k], withNumber("###", figures[k]));
    // A simulated innings' last bowler's part-over, as the ball-by-ball card shows its bowler's.
    if (!in.ballsKept && line.balls > 0) rows.put(row, 57, "." + std::to_string(line.balls));
  }
  if (in.partOver && bowlerRow > 0) rows.put(bowlerRow, 57, *in.partOver);
  if (in.lastOverText) rows.put(19, 24, *in.lastOverText);
  if (in.fallKept) {
    rows.put(15, 45, "Fall of Wickets");
    for (int w = 1; w <= 10; ++w) {
      rows.put(16, 5 * w + 23, withNumber("##", w));
      // Both numbers end in the same column: for wicket 1, "##" fills 28 to 29 and "###" 27 to 29.
      // Wickets that have not fallen keep their heading with nothing below.
      if (w <= in.wickets) rows.put(17, 5 * w + 22, withNumber("###", in.fallOfWickets[static_cast<std::size_t>(w - 1)]));
    }
  }
  return rows.cardColumns();
}

std::string fixtureLabel(const MatchRecord& r) {
  if (r.year == 0) return "Friendly match";
  return "Year " + std::to_string(r.year) + ", " + r.tournament + ", " + r.stage + ", fixture " +
         std::to_string(r.fixture);
}

std::string scorecardText(const MatchRecord& r) {
  std::string out;
  addLine(out, r.nameA + " v. " + r.nameB);
  addLine(out, fixtureLabel(r));
  if (!r.ground.empty()) addLine(out, "Ground: " + r.ground);
  // A negative winner means no toss to report, and the line is left out.
  if (r.tossWinner >= 0) {
    const std::string& winner = r.tossWinner == r.sideA ? r.nameA : r.nameB;
    addLine(out, "Toss: " + winner + " won the toss and chose to " + r.tossChoice + " first");
  }
  if (r.kind == MatchKind::Quick) {
    addLine(out, "Decided at once: no scorecard is kept.");
    if (r.totalsKept) {
      for (const InningsRecord& in : r.innings) {
        addLine(out, "  " + in.teamName + withNumber(" ###", in.total) + " (" + oversOf(in) + " overs)");
      }
    }
  }
  // The cards depend on `inningsCount`, not on the match's kind; with 0 the text goes straight on
  // to the result.
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    addLine(out, "");
    addLine(out, std::string(kColumns, '-'));
    addLine(out, in.teamName + " innings");
    addLine(out, "");
    addCardRows(out, battingCardRows(in));
    addLine(out, "");
    addLine(out, in.fieldingTeamName + " bowling");
    addCardRows(out, bowlingCardRows(in));
  }
  addLine(out, "");
  addLine(out, std::string(kColumns, '-'));
  addLine(out, r.resultLine);
  return out;
}

}  // namespace kav
