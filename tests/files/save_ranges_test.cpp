// Every number field of the save set and of the data files one past each end of its range, the
// ranges taken from each file's own table of fields: the value is held at the end of the range
// and reported, or, where no value within the range can stand for it, the file is damaged there;
// and what the writers write from a held read is within every range, field by field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/field_table.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

// A file, its reader and writer, and its table of fields.
struct FileCase {
  const char* file;
  std::function<std::string()> sample;
  std::function<FileError(RecordReader&, SaveSetContents&)> read;
  std::function<std::string(const SaveSetContents&)> write;
  std::vector<FieldSpec> fields;
};

bool hasRange(const FieldSpec& field) { return field.kind != FieldKind::Text; }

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

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Every number field of the written bytes (laid out as the table says) within its range.
void expectWithinRanges(const FileCase& c, const std::string& written, const std::string& spoiled) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  fieldSpans(written, starts, ends);
  ASSERT_EQ(starts.size(), c.fields.size()) << c.file << " written after " << spoiled;
  for (std::size_t k = 0; k < c.fields.size(); ++k) {
    const FieldSpec& field = c.fields[k];
    if (!hasRange(field)) continue;
    const double value = std::strtod(written.substr(starts[k], ends[k] - starts[k]).c_str(), nullptr);
    EXPECT_TRUE(value >= field.lo && value <= field.hi)
        << c.file << ": " << field.name << " written as " << value << " after " << spoiled;
  }
}

TEST(SaveRanges, EveryNumberFieldOnePastEachEndIsHeldOrRefusedAndNothingOutsideIsWritten) {
  const Teams teams = test::sampleTeams(0);
  const std::vector<FileCase> files = {
      {"kavsaves\\user.sav", [] { return writeUserRecord(test::sampleUser(0)); },
       [](RecordReader& in, SaveSetContents& s) { return readUserRecord(in, s.user); },
       [](const SaveSetContents& s) { return writeUserRecord(s.user); }, userRecordFields()},
      {"kavsaves\\userteam.dat", [] { return writeSquad(test::sampleSquad(0)); },
       [](RecordReader& in, SaveSetContents& s) { return readSquad(in, s.squad); },
       [](const SaveSetContents& s) { return writeSquad(s.squad); }, squadFields()},
      {"kavsaves\\kav.sav", [teams] { return writeMasterStats(test::sampleMaster(0), teams); },
       [](RecordReader& in, SaveSetContents& s) { return readMasterStats(in, s.master, s.teams); },
       [](const SaveSetContents& s) { return writeMasterStats(s.master, s.teams); }, masterStatsFields()},
      {"kavsaves\\kav.pos",
       [] {
         const Teams positionTeams = test::sampleTeams(1);
         return writePosition(test::samplePosition(0), positionTeams, test::sampleSquad(0), test::sampleMaster(1));
       },
       [](RecordReader& in, SaveSetContents& s) { return readPosition(in, s.position, s.teams, s.squad, s.master); },
       [](const SaveSetContents& s) { return writePosition(s.position, s.teams, s.squad, s.master); }, positionFields()},
      {"kavmatch.dat", [teams] { return writeMatchData(test::sampleMatch(0), teams); },
       [](RecordReader& in, SaveSetContents& s) { return readMatchData(in, s.match, s.teams); },
       [](const SaveSetContents& s) { return writeMatchData(s.match, s.teams); }, matchDataFields()},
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
    ASSERT_EQ(starts.size(), c.fields.size()) << "the table lists every field of the file";
    int checked = 0;
    for (std::size_t k = 0; k < c.fields.size(); ++k) {
      const FieldSpec& field = c.fields[k];
      if (!hasRange(field)) {
        // A field without a range is a text, which the writer puts in quotes: no number field
        // goes unchecked.
        EXPECT_EQ(bytes[starts[k]], '"') << field.name << " has no range";
        continue;
      }
      EXPECT_NE(bytes[starts[k]], '"') << field.name << " is a number field";
      ++checked;
      for (double past : {field.lo - 1, field.hi + 1}) {
        const std::string spoiled = bytes.substr(0, starts[k]) + number(past) + bytes.substr(ends[k]);
        const std::string what = field.name + " = " + number(past);
        RecordReader in(c.file, spoiled);
        SaveSetContents read;
        const FileError e = c.read(in, read);
        // Each year's draw must hold each team once: a draw entry held to another team's number
        // is damage of the draw, unless it was that team's already.
        const bool draw = field.name.rfind("YearDraw", 0) == 0;
        const double was = std::strtod(bytes.substr(starts[k], ends[k] - starts[k]).c_str(), nullptr);
        const bool drawStaysWhole = draw && (past < field.lo ? field.lo : field.hi) == was;
        if (field.kind == FieldKind::Exact || (draw && !drawStaysWhole)) {
          EXPECT_EQ(e.kind, FileErrorKind::Unusable) << what << ": " << e.message();
          EXPECT_TRUE(isDamage(e)) << what;
          if (!draw) {
            EXPECT_EQ(e.field, field.name) << what;
          }
          continue;
        }
        EXPECT_EQ(e.kind, FileErrorKind::OutOfRange) << what << ": " << e.message();
        EXPECT_EQ(e.field, field.name) << what;
        EXPECT_FALSE(isDamage(e)) << what;
        // Written back from what was read, every field is within its range, and reads cleanly.
        const std::string written = c.write(read);
        expectWithinRanges(c, written, what);
        RecordReader again(c.file, written);
        SaveSetContents back;
        EXPECT_TRUE(c.read(again, back).ok()) << what << ": " << c.read(again, back).message();
      }
    }
    std::printf("%s: %d number fields of %zu, each one past both ends of its range\n", c.file, checked, c.fields.size());
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace kav
