// Every number field of the save set and of the data files one past each end of its range: the
// value is held at the end of the range and reported, or, where no value within the range can
// stand for it, the file is damaged there; and what the writers write from a held read is within
// every range, field by field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

enum class Past { Held, Refused };

// The range of the fields whose names match `pattern`.
struct RangeRule {
  const char* pattern;
  double lo;
  double hi;
  Past past;
};

// A file, its reader and writer, and the ranges of its number fields (texts have none; a field
// that matches no rule is a text).
struct FileCase {
  const char* file;
  std::function<std::string()> sample;
  std::function<FileError(RecordReader&, SaveSetContents&)> read;
  std::function<std::string(const SaveSetContents&)> write;
  std::vector<RangeRule> rules;
};

const RangeRule* ruleOf(const std::vector<RangeRule>& rules, const std::string& field) {
  for (const RangeRule& rule : rules) {
    if (std::regex_match(field, std::regex(rule.pattern))) return &rule;
  }
  return nullptr;
}

// Where each field of the bytes stands: its first byte and the end of its own bytes (without its
// separator), in order.
void fieldSpans(const std::string& bytes, std::vector<std::size_t>& starts, std::vector<std::size_t>& ends) {
  RecordReader scan("scan", bytes);
  std::string text;
  std::size_t before = 0;
  while (scan.takeText(text, "scan")) {
    std::size_t end = scan.offset();
    if (end > 0 && bytes[end - 1] == ',') {
      --end;
    } else {
      while (end > before && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
    }
    starts.push_back(before);
    ends.push_back(end);
    before = scan.offset();
  }
}

// The name of each field of the bytes, from the reader's report of the file cut just before it.
std::vector<std::string> fieldNames(const FileCase& c, const std::string& bytes, const std::vector<std::size_t>& starts) {
  std::vector<std::string> names;
  for (std::size_t start : starts) {
    RecordReader cut(c.file, bytes.substr(0, start));
    SaveSetContents into;
    names.push_back(c.read(cut, into).field);
  }
  return names;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Every number field of the written bytes (laid out as the sample, whose fields' rules are
// given) within its range.
void expectWithinRanges(const FileCase& c, const std::vector<const RangeRule*>& rules, const std::vector<std::string>& names,
                        const std::string& written, const std::string& spoiled) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  fieldSpans(written, starts, ends);
  ASSERT_EQ(starts.size(), rules.size()) << c.file << " written after " << spoiled;
  for (std::size_t k = 0; k < rules.size(); ++k) {
    if (rules[k] == nullptr) continue;
    const double value = std::strtod(written.substr(starts[k], ends[k] - starts[k]).c_str(), nullptr);
    EXPECT_TRUE(value >= rules[k]->lo && value <= rules[k]->hi)
        << c.file << ": " << names[k] << " written as " << value << " after " << spoiled;
  }
}

TEST(SaveRanges, EveryNumberFieldOnePastEachEndIsHeldOrRefusedAndNothingOutsideIsWritten) {
  const Teams teams = test::sampleTeams(0);
  const std::vector<RangeRule> statistics = {
      {R"(player \d+ PlayerStats (8|18|28))", 0, kMaxBestWickets, Past::Held},
      {R"(player \d+ PlayerStats \d+)", 0, kMaxStatistic, Past::Held},
  };
  auto with = [](std::vector<RangeRule> rules, const std::vector<RangeRule>& more) {
    rules.insert(rules.end(), more.begin(), more.end());
    return rules;
  };
  const std::vector<FileCase> files = {
      {"kavsaves\\user.sav", [] { return writeUserRecord(test::sampleUser(0)); },
       [](RecordReader& in, SaveSetContents& s) { return readUserRecord(in, s.user); },
       [](const SaveSetContents& s) { return writeUserRecord(s.user); },
       {{"year", 0, 4, Past::Refused},
        {"resumeFlag", 0, 2, Past::Refused},
        {"speedCount", 1, 30000, Past::Held},
        {"userTeam", 0, 8, Past::Refused},
        {"level", 1, 5, Past::Held},
        {"soundOn", -1, 0, Past::Held}}},
      {"kavsaves\\userteam.dat", [] { return writeSquad(test::sampleSquad(0)); },
       [](RecordReader& in, SaveSetContents& s) { return readSquad(in, s.squad); },
       [](const SaveSetContents& s) { return writeSquad(s.squad); },
       with({{R"(player \d+ batting)", 1, 20, Past::Held}, {R"(player \d+ bowling)", 0, 20, Past::Held}}, statistics)},
      {"kavsaves\\kav.sav", [teams] { return writeMasterStats(test::sampleMaster(0), teams); },
       [](RecordReader& in, SaveSetContents& s) { return readMasterStats(in, s.master, s.teams); },
       [](const SaveSetContents& s) { return writeMasterStats(s.master, s.teams); },
       {{R"(TeamRating of team \d)", -32768, 32767, Past::Held},
        {R"(worldCupVenues of team \d)", 0, 4, Past::Held},
        {R"(CaptainRecord \d of team \d)", 0, 32767, Past::Held},
        {R"(OversOfKind \d)", 1, 99, Past::Held}}},
      {"kavsaves\\kav.pos",
       [] {
         const Teams positionTeams = test::sampleTeams(1);
         return writePosition(test::samplePosition(0), positionTeams, test::sampleSquad(0), test::sampleMaster(1));
       },
       [](RecordReader& in, SaveSetContents& s) { return readPosition(in, s.position, s.teams, s.squad, s.master); },
       [](const SaveSetContents& s) { return writePosition(s.position, s.teams, s.squad, s.master); },
       with({{"nonQualifier|tableLeader", -1, 8, Past::Held},
             {"excludedCount", 0, 1, Past::Held},
             {R"((InternationalTable|CaptainRecord) \d of team \d)", 0, 32767, Past::Held},
             {R"(LeagueTable of kind \d team \d count \d)", 0, 32767, Past::Held},
             {R"(player \d+ SquadMark)", 14, 15, Past::Held},
             {R"(SquadList \d+)", 1, 25, Past::Held},
             {R"(FixtureTable kind \d match \d+ side \d)", 0, 8, Past::Held},
             // A draw entry held within range stands for a team that is in the year's draw already.
             {R"(YearDraw \d+)", 0, 8, Past::Refused},
             {R"(GroundOfMatch \d+)", 1, 4, Past::Held},
             {R"(StandingsOrder place \d column 0)", 0, 25, Past::Held},
             {R"(StandingsOrder place \d column \d)", 0, 8, Past::Held}},
            statistics)},
      {"kavmatch.dat", [teams] { return writeMatchData(test::sampleMatch(0), teams); },
       [](RecordReader& in, SaveSetContents& s) { return readMatchData(in, s.match, s.teams); },
       [](const SaveSetContents& s) { return writeMatchData(s.match, s.teams); },
       {{R"(eleven of team \d player \d+ batting)", 1, 20, Past::Held},
        {R"(eleven of team \d player \d+ bowling)", 0, 20, Past::Held},
        {R"(field placing \d figure \d+ x|kind \d ground \d marker x)", 0, 639, Past::Held},
        {R"(field placing \d figure \d+ y|kind \d ground \d marker y)", 0, 349, Past::Held},
        {R"(kind \d ground \d label row)", 1, 25, Past::Held},
        {R"(kind \d ground \d label column)", 1, 80, Past::Held},
        {R"(phrase pair entry \d+)", 0, 35, Past::Held}}},
  };
  for (const FileCase& c : files) {
    SCOPED_TRACE(c.file);
    const std::string bytes = c.sample();
    {
      RecordReader whole(c.file, bytes);
      SaveSetContents into;
      ASSERT_TRUE(c.read(whole, into).ok()) << "the sample reads cleanly";
    }
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
    fieldSpans(bytes, starts, ends);
    const std::vector<std::string> names = fieldNames(c, bytes, starts);
    std::vector<const RangeRule*> rules;
    for (const std::string& name : names) rules.push_back(ruleOf(c.rules, name));
    int checked = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const RangeRule* rule = rules[k];
      if (rule == nullptr) {
        // A field without a range is a text, which the writer puts in quotes: no number field
        // goes unchecked.
        EXPECT_EQ(bytes[starts[k]], '"') << names[k] << " has no range";
        continue;
      }
      ++checked;
      for (double past : {rule->lo - 1, rule->hi + 1}) {
        const std::string spoiled = bytes.substr(0, starts[k]) + number(past) + bytes.substr(ends[k]);
        const std::string what = names[k] + " = " + number(past);
        RecordReader in(c.file, spoiled);
        SaveSetContents read;
        const FileError e = c.read(in, read);
        const bool draw = names[k].rfind("YearDraw", 0) == 0;
        const double was = std::strtod(bytes.substr(starts[k], ends[k] - starts[k]).c_str(), nullptr);
        // A draw entry held to the team it held already leaves the draw whole.
        const bool drawStaysWhole = draw && (past < rule->lo ? rule->lo : rule->hi) == was;
        if (rule->past == Past::Refused && !drawStaysWhole) {
          EXPECT_EQ(e.kind, FileErrorKind::Unusable) << what << ": " << e.message();
          EXPECT_TRUE(isDamage(e)) << what;
          if (!draw) {
            EXPECT_EQ(e.field, names[k]) << what;
          }
          continue;
        }
        EXPECT_EQ(e.kind, FileErrorKind::OutOfRange) << what << ": " << e.message();
        EXPECT_EQ(e.field, names[k]) << what;
        EXPECT_FALSE(isDamage(e)) << what;
        // Written back from what was read, every field is within its range, and reads cleanly.
        const std::string written = c.write(read);
        expectWithinRanges(c, rules, names, written, what);
        RecordReader again(c.file, written);
        SaveSetContents back;
        EXPECT_TRUE(c.read(again, back).ok()) << what << ": " << c.read(again, back).message();
      }
    }
    std::printf("%s: %d number fields of %zu, each one past both ends of its range\n", c.file, checked, names.size());
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace kav
