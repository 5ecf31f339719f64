// A field of the wrong kind, or a file that goes on after its last field, is damage: what a line
// written twice, dropped or moved leaves behind. A field that fits its kind is read as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/save_set.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

struct UserCase {
  const char* name;
  const char* bytes;
  bool damaged;
  const char* field;  // the field named, damaged or not ("" for none)
  int line;
};

void PrintTo(const UserCase& c, std::ostream* out) { *out << c.name; }

class UserRecordKinds : public testing::TestWithParam<UserCase> {};

TEST_P(UserRecordKinds, AreDamageOnlyWhereAFieldDoesNotFitItsKind) {
  const UserCase& c = GetParam();
  RecordReader in("kavsaves\\user.sav", c.bytes);
  UserRecord user;
  const FileError e = readUserRecord(in, user);
  EXPECT_EQ(isDamage(e), c.damaged) << e.message();
  EXPECT_EQ(e.field, c.field) << e.message();
  if (c.line > 0) {
    EXPECT_EQ(e.line, c.line) << e.message();
  }
  if (!c.damaged) {
    EXPECT_EQ(user.userName, "Jo Bloggs");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserRecordKinds,
    testing::Values(
        UserCase{"whole", "2\r\n0,1000,3,2,-1,\"2.62\"\r\n\"01-02-2027\"\r\n\"Jo Bloggs\"\r\n", false, "", 0},
        // An empty number field is 0, and a quoted text may be a number: both fit their kinds.
        UserCase{"emptyNumberAndQuotedNumber", "2\r\n0,1000,3,,-1,\"2.62\"\r\n\"0\"\r\n\"Jo Bloggs\"\r\n", false, "level", 2},
        // An unquoted text field may be a name: only a bare number is out of place there.
        UserCase{"unquotedName", "2\r\n0,1000,3,2,-1,2.62a\r\n01-02-2027\r\nJo Bloggs\r\n", false, "", 0},
        UserCase{"lineTwoTwice", "2\r\n0,1000,3,2,-1,\"2.62\"\r\n0,1000,3,2,-1,\"2.62\"\r\n\"01-02-2027\"\r\n\"Jo Bloggs\"\r\n",
                 true, "startDate", 3},
        UserCase{"nameWhereANumberGoes", "2\r\n0,\"Jo Bloggs\",3,2,-1,\"2.62\"\r\n\"01-02-2027\"\r\n\"Jo Bloggs\"\r\n", true,
                 "speedCount", 2},
        UserCase{"lineAfterTheLast", "2\r\n0,1000,3,2,-1,\"2.62\"\r\n\"01-02-2027\"\r\n\"Jo Bloggs\"\r\n\r\n7\r\n", true,
                 "after the last field", 6},
        // Blank lines and the end-of-file byte after the last field are no fields.
        UserCase{"blanksAndEndByteAfterTheLast", "2\r\n0,1000,3,2,-1,\"2.62\"\r\n\"01-02-2027\"\r\n\"Jo Bloggs\"\r\n \r\n\x1A junk", false,
                 "", 0}),
    [](const testing::TestParamInfo<UserCase>& p) { return std::string(p.param.name); });

TEST(FieldTable, AShiftedSquadLineIsDamageAtTheFirstFieldOutOfKind) {
  // Each line of a player's record written twice in turn: whichever it is, the file is damaged,
  // never read as values held in range.
  const std::string bytes = writeSquad(test::sampleSquad(0));
  std::vector<std::size_t> starts = {0};
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) starts.push_back(at + 2);
  for (std::size_t line = 15 * 7; line < 15 * 8; ++line) {
    const std::string twice = bytes.substr(0, starts[line + 1]) + bytes.substr(starts[line], starts[line + 1] - starts[line]) +
                              bytes.substr(starts[line + 1]);
    RecordReader in("kavsaves\\userteam.dat", twice);
    Squad squad;
    const FileError e = readSquad(in, squad);
    EXPECT_EQ(e.kind, FileErrorKind::Unusable) << "line " << line + 1 << " twice: " << e.message();
  }
}

TEST(FieldTable, TheListOfTeamsMayGoOnAfterItsNinthName) {
  std::string bytes = writeTeamList(test::sampleTeams(0)) + "\"A tenth side\"\r\n";
  RecordReader in("kavteams.dat", bytes);
  Teams teams{};
  EXPECT_TRUE(readTeamList(in, teams).ok());
}

}  // namespace
}  // namespace kav
