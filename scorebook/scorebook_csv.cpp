#include "scorebook/scorebook_csv.h"

#include <array>

#include "common/files/numbers.h"

namespace kav {

namespace {

constexpr std::string_view kEnd = "\r\n";

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A row of fields joined by commas and closed by CR LF.
class Row {
 public:
  Row& text(const std::string& value) { return field(csvText(value)); }
  Row& number(long long value) { return field(std::to_string(value)); }
  Row& real(double value) { return field(shortestReal(value)); }
  Row& bare(const std::string& value) { return field(value); }
  std::string done() const { return row_ + std::string(kEnd); }

 private:
  Row& field(const std::string& value) {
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

std::string teamNameOf(const MatchRecord& r, int team) {
  if (team < 0) return {};
  return team == r.sideA ? r.nameA : r.nameB;
}

// The bowler's name of a dismissal ("b. M. Linley" gives "M. Linley").
std::string bowlerOfDismissal(const std::string& bowledBy) {
  const std::string text = trimmed(bowledBy);
  return text.rfind("b. ", 0) == 0 ? text.substr(3) : text;
}

constexpr std::array<const char*, 3> kBlockNames = {"recent", "tournament", "career"};

}  // namespace

std::string csvText(const std::string& text) {
  std::string out = "\"";
  for (char c : trimmed(text)) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string oversField(int overs, int balls) {
  return std::to_string(overs) + (balls > 0 ? "." + std::to_string(balls) : "");
}

std::string matchRow(const MatchRecord& r, int number, const std::string& scorecardName) {
  Row row;
  row.number(number).number(r.year).text(r.tournament).text(r.stage).number(r.fixture).text(r.ground);
  row.bare(kindName(r.kind)).text(r.nameA).text(r.nameB).text(teamNameOf(r, r.tossWinner)).text(r.tossChoice);
  for (const InningsRecord& in : r.innings) {
    if (r.inningsCount == 0 && !r.totalsKept) {
      row.bare("").bare("").bare("");
    } else if (r.inningsCount == 0) {
      row.number(in.total).bare("").bare(oversField(in.overs, in.balls));
    } else {
      row.number(in.total).number(in.wickets).bare(oversField(in.overs, in.balls));
    }
  }
  row.text(teamNameOf(r, r.winner)).text(r.resultLine).text(r.margin).text(scorecardName);
  return row.done();
}

std::string inningsRows(const MatchRecord& r, int number) {
  std::string out;
  for (int k = 0; k < r.inningsCount; ++k) {
    const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    for (std::size_t position = 0; position < in.batting.size(); ++position) {
      const BattingLine& line = in.batting[position];
      if (!line.figuresShown) continue;
      Row row;
      row.number(number).number(k + 1).text(in.teamName).number(static_cast<long long>(position + 1));
      row.text(line.name).text(line.howOut).text(bowlerOfDismissal(line.bowledBy)).number(line.runs);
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
      if (line.overs == 0 && line.runs == 0 && line.wickets == 0 && !line.bowling) continue;
      Row row;
      row.number(number).number(k + 1).text(in.fieldingTeamName).text(line.name);
      row.number(line.overs).number(line.maidens).number(line.runs).number(line.wickets);
      out += row.done();
    }
  }
  return out;
}

std::string careerCsv(const Squad& squad) {
  std::string out = std::string(kCareerHeader) + std::string(kEnd);
  for (int player = 1; player <= kSquadSize; ++player) {
    const PlayerRecord& p = squad[static_cast<std::size_t>(player)];
    for (std::size_t block = 0; block < kBlockNames.size(); ++block) {
      Row row;
      row.number(player).text(p.name).bare(kBlockNames[block]);
      for (int k = 0; k < kStatsPerBlock; ++k) {
        row.real(p.playerStats[block * kStatsPerBlock + static_cast<std::size_t>(k)]);
      }
      row.text(p.highScoreText[block]);
      out += row.done();
    }
  }
  return out;
}

int csvRowCount(const std::string& bytes) {
  int lines = 0;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;
  return lines > 0 ? lines - 1 : 0;
}

}  // namespace kav
