// The record convention: how fields are taken regardless of line ends, the quoting rule, number
// fields, the end of a file, and what the writer puts on a line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <cfloat>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "tests/support/game_directory.h"

namespace kav {
namespace {

// Feeds byte strings and files through RecordReader and the read functions, then checks the values
// taken, the error left behind and where the next field starts. A reader carries its place in the
// bytes and its error from call to call, so the order of reads within a test matters. The writer
// tests go the other way: writeRecord appends to a string and a new reader takes it back. Tests
// that touch the disk create a ScratchGameDir first and then use relative paths.
std::vector<std::string> allTexts(const std::string& bytes) {
  RecordReader in("test.dat", bytes);
  std::vector<std::string> texts;
  std::string text;
  while (readText(in, text, "field")) texts.push_back(text);
  return texts;
}

// The expected list holds the fields in order up to the end of the file, so a row checks both
// where a field stops and where the next one begins.
struct TextCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> expected;
};

TEST(RecordIoTest, TextFieldsFollowTheQuotingRule) {
  // The last literal is split after \x1A because a hex escape takes in the hex digits that follow
  // it and would swallow the c and d. On empty fields, "a,,b" has three fields, but "a,\r\nb" has
  // two, since the line end after a comma adds none.
  const std::vector<TextCase> cases = {
      {"quoted text keeps its comma", "\"Smith, J\",next", {"Smith, J", "next"}},
      {"unquoted text stops at the comma; the next skips its leading blank", "Smith, J", {"Smith", "J"}},
      {"junk after the closing quote is skipped", "  \"abc\" junk,next", {"abc", "next"}},
      {"junk after the closing quote up to the line end", "\"abc\"xyz\r\nnext", {"abc", "next"}},
      {"blanks inside quotes survive", "\"  in side  \"", {"  in side  "}},
      {"leading blanks before an unquoted text are skipped, trailing kept", "   lead,trail  ,x",
       {"lead", "trail  ", "x"}},
      {"a quote inside an unquoted text is part of it", "ab\"c,d", {"ab\"c", "d"}},
      {"an open quote ends at its line end", "\"unclosed, still\r\nnext", {"unclosed, still", "next"}},
      {"CR LF separates", "a\r\nb\r\n", {"a", "b"}},
      {"LF separates", "a\nb\n", {"a", "b"}},
      {"lone CR separates", "a\rb", {"a", "b"}},
      {"no final line end", "a\r\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"blank lines are no fields", "\r\n\r\na\r\n\r\n", {"a"}},
      {"an empty field between commas", "a,,b", {"a", "", "b"}},
      {"a comma ending a line does not add a field", "a,\r\nb", {"a", "b"}},
      {"empty quoted text", "\"\",x", {"", "x"}},
      {"0x1A ends the file", "a,b\x1A,c\r\nd", {"a", "b"}},
      {"0x1A inside quotes ends the file", "\"ab\x1A" "cd\",e", {"ab"}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(allTexts(c.bytes), c.expected) << c.what;
  }
}

TEST(RecordIoTest, NineTeamNamesOnOneLineReadAsOnePerLine) {
  std::string oneLine = "\"Australia\",\"England\",\"India\",\"New Zealand\",\"Pakistan\","
                        "\"South Africa\",\"Sri Lanka\",\"West Indies\",\"Zimbabwe\"\r\n";
  std::string perLine;
  for (const char* name : {"Australia", "England", "India", "New Zealand", "Pakistan",
                           "South Africa", "Sri Lanka", "West Indies", "Zimbabwe"}) {
    perLine += std::string("\"") + name + "\"\r\n";
  }
  // The ninth name ends at its comma, so the extra fields check that reading stops after nine
  // teams and reports no error.
  std::string unquotedLf = "Australia\nEngland\nIndia\nNew Zealand\nPakistan\nSouth Africa\n"
                           "Sri Lanka\nWest Indies\nZimbabwe,extra,fields,ignored";
  Teams a{}, b{}, c{};
  RecordReader ra("kavteams.dat", oneLine), rb("kavteams.dat", perLine), rc("kavteams.dat", unquotedLf);
  ASSERT_TRUE(readTeamList(ra, a).ok());
  ASSERT_TRUE(readTeamList(rb, b).ok());
  ASSERT_TRUE(readTeamList(rc, c).ok());
  // Equality alone would also hold for three lists that are wrong in the same way, so two names
  // are checked by position as well: index 3 is the fourth name, index 8 the ninth.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_EQ(a[3].teamName, "New Zealand");
  EXPECT_EQ(a[8].teamName, "Zimbabwe");
}

struct NumberCase {
  std::string bytes;
  Int16 integer;
  Real real;
};

TEST(RecordIoTest, NumberFields) {
  // Integer fields round halves to even, so "2.5" gives 2, and "-.75" gives -1. E and D both mark
  // an exponent: 1.5D2 is 150, while 1e has no exponent digits and stays 1. Reading stops at the
  // first character that does not fit, so "12 34" is 12, and a quoted "12" gives 0 because it
  // starts with the quote.
  const std::vector<NumberCase> cases = {
      {"2.5", 2, 2.5f},    {"3.5", 4, 3.5f},     {"-2.5", -2, -2.5f},   {"0.5", 0, 0.5f},
      {"1.5", 2, 1.5f},    {"-3.5", -4, -3.5f},  {"  12", 12, 12.0f},   {"12abc", 12, 12.0f},
      {"abc", 0, 0.0f},    {"", 0, 0.0f},        {".5", 0, 0.5f},       {"-.75", -1, -0.75f},
      {"1E+03", 1000, 1000.0f}, {"1.5D2", 150, 150.0f}, {"+7", 7, 7.0f}, {"-", 0, 0.0f},
      {"1e", 1, 1.0f},     {"7.", 7, 7.0f},      {"\"12\"", 0, 0.0f},   {"12 34", 12, 12.0f},
      {"2.4999", 2, 2.4999f}, {"32767", 32767, 32767.0f}, {"-32768", -32768, -32768.0f},
  };
  for (const NumberCase& c : cases) {
    // The added ",99" shows that the whole field is consumed up to its comma, junk included: after
    // "12 34" the next read must give 99, not 34.
    RecordReader ri("n.dat", c.bytes + ",99");
    // Starting from -1 keeps an untouched target from passing in the rows that expect 0.
    Int16 integer = -1;
    ASSERT_TRUE(readInteger(ri, integer, "n")) << c.bytes;
    EXPECT_EQ(integer, c.integer) << c.bytes;
    EXPECT_TRUE(ri.ok()) << c.bytes;
    Int16 after = 0;
    ASSERT_TRUE(readInteger(ri, after, "after"));
    EXPECT_EQ(after, 99) << "the field after " << c.bytes;

    // The comma matters for the empty row: "" alone is a file without fields, so readReal would
    // return false, while "," holds one empty field that reads as 0.
    RecordReader rr("n.dat", c.bytes + ",");
    Real real = -1.0f;
    ASSERT_TRUE(readReal(rr, real, "n")) << c.bytes;
    EXPECT_EQ(real, c.real) << c.bytes;
  }
}

TEST(RecordIoTest, NumbersBeyondTheirTypeAreHeld) {
  // 1e39 is above the largest float, about 3.4e38, and 1e400 is beyond even a double. 1e-50 is
  // below the smallest float and becomes 0, which is why tiny starts at 1.
  RecordReader in("n.dat", "40000,-40000,1e39,-1e400,1e-50");
  Int16 big = 0, small = 0;
  Real huge = 0, negative = 0, tiny = 1;
  readInteger(in, big, "big");
  EXPECT_EQ(big, 32767);
  EXPECT_EQ(in.error().kind, FileErrorKind::OutOfRange);
  EXPECT_EQ(in.error().field, "big");
  readInteger(in, small, "small");
  EXPECT_EQ(small, -32768);
  readReal(in, huge, "huge");
  EXPECT_EQ(huge, FLT_MAX);
  readReal(in, negative, "negative");
  EXPECT_EQ(negative, -FLT_MAX);
  readReal(in, tiny, "tiny");
  EXPECT_EQ(tiny, 0.0f);
  EXPECT_EQ(in.error().field, "big") << "the first error is kept";
}

TEST(RecordIoTest, IndexOutsideItsRangeIsClampedAndReported) {
  RecordReader in("kavsaves\\kav.pos", "3\r\n12\r\n-4\r\n");
  Int16 a = 0, b = 0, c = 0;
  readIndex(in, a, 0, 8, "first");
  EXPECT_TRUE(in.ok());
  // The # in the field name is replaced by the number beside it, so the error names "team 7".
  readIndex(in, b, 0, 8, {"team #", 7});
  readIndex(in, c, 0, 8, "third");
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(c, 0);
  const FileError& e = in.error();
  EXPECT_EQ(e.kind, FileErrorKind::OutOfRange);
  EXPECT_EQ(e.file, "kavsaves\\kav.pos");
  EXPECT_EQ(e.field, "team 7");
  EXPECT_EQ(e.line, 2);
  EXPECT_EQ(e.message(), "kavsaves\\kav.pos, line 2, team 7: value 12 is outside 0..8");
}

TEST(RecordIoTest, EndOfFileBeforeAFieldIsInputPastEnd) {
  // Three ways to have no field left: an empty file, blank lines only, and a 0x1A that hides the 3
  // behind it.
  for (const std::string& bytes : {std::string(""), std::string("\r\n\r\n"), std::string("1,2\x1A" "3")}) {
    RecordReader in("kavsaves\\user.sav", bytes);
    // In the third input the loop takes 1 and 2 first, so the readInteger below is the read that
    // meets the end and gives the error its field name.
    std::string skip;
    while (!in.atEnd()) in.takeText(skip, "earlier");
    Int16 target = 77;
    EXPECT_FALSE(readInteger(in, target, {"SquadList #", 4}));
    EXPECT_EQ(target, 77) << "a field past the end leaves its target alone";
    const FileError& e = in.error();
    EXPECT_EQ(e.kind, FileErrorKind::Truncated);
    EXPECT_EQ(e.code, kCodeInputPastEnd);
    EXPECT_EQ(e.file, "kavsaves\\user.sav");
    EXPECT_EQ(e.field, "SquadList 4");
    std::string text = "kept";
    EXPECT_FALSE(readText(in, text, "later"));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(in.error().field, "SquadList 4") << "later fields do not replace the first error";
  }
}

TEST(RecordIoTest, MissingFilesNameTheirCode) {
  test::ScratchGameDir dir;
  // openFile returns a reader even when it fails. The error sits in that reader, and reads from it
  // return false and leave their targets alone.
  RecordReader missing = RecordReader::openFile("kav.dat");
  EXPECT_EQ(missing.error().code, kCodeFileNotFound);
  EXPECT_EQ(missing.error().file, "kav.dat");
  std::string text = "kept";
  EXPECT_FALSE(readText(missing, text, "AllTimeRecords 0"));
  EXPECT_EQ(missing.error().code, kCodeFileNotFound) << "reading on keeps the open error";

  // The code depends on what is missing: for kav.dat it is just the file, here it is the directory
  // in front of it.
  RecordReader noDirectory = RecordReader::openFile("kavteams\\westindi.dat");
  EXPECT_EQ(noDirectory.error().code, kCodePathNotFound);
  EXPECT_EQ(noDirectory.error().file, "kavteams\\westindi.dat");

  RecordReader directory = RecordReader::openFile("kavsaves");
  EXPECT_EQ(directory.error().code, kCodePathAccess);
}

TEST(RecordIoTest, OnlyRegularFilesAreReadAndNeverBeyondTheCap) {
  // A FIFO with no writer, a link to an endless device, a file beyond the cap: each is refused
  // at once, before a byte is read (a FIFO would otherwise hold the open for ever, /dev/zero
  // would be read until the memory runs out).
  test::ScratchGameDir dir;
  ASSERT_EQ(::mkfifo("kavsaves/kav.pos", 0644), 0);
  std::filesystem::create_symlink("/dev/zero", "kavsaves/userteam.dat");
  // One byte over the cap must be refused and exactly the cap accepted, which fixes the limit as
  // inclusive.
  test::writeFile("kavsaves/kav.sav", std::string(kMaxFileBytes + 1, '1'));
  test::writeFile("kavsaves/user.sav", std::string(kMaxFileBytes, '1'));
  // A relative link target is resolved from the link's own directory, so "user.sav" here means
  // kavsaves/user.sav.
  std::filesystem::create_symlink("user.sav", "kavsaves/link.sav");
  struct Case {
    const char* file;
    int code;
    const char* what;
  };
  for (const Case& c : {Case{"kavsaves\\kav.pos", kCodeBadFileMode, "not a regular file"},
                        Case{"kavsaves\\userteam.dat", kCodeBadFileMode, "not a regular file"},
                        Case{"kavsaves\\kav.sav", kCodeDeviceIo, "larger than 4194304 bytes"}}) {
    // The old contents show that a refused read empties the caller's string instead of leaving
    // stale bytes in it.
    std::string bytes = "left";
    FileError e = readWholeFile(c.file, bytes);
    EXPECT_EQ(e.kind, FileErrorKind::Platform) << c.file;
    EXPECT_EQ(e.code, c.code) << c.file;
    EXPECT_EQ(e.file, c.file);
    EXPECT_NE(e.what.find(c.what), std::string::npos) << e.what;
    EXPECT_TRUE(bytes.empty());
  }
  // A file of exactly the cap is read, and a link to a regular file is followed.
  std::string bytes;
  EXPECT_TRUE(readWholeFile("kavsaves\\user.sav", bytes).ok());
  EXPECT_EQ(bytes.size(), kMaxFileBytes);
  EXPECT_TRUE(readWholeFile("kavsaves\\link.sav", bytes).ok());
}

TEST(RecordIoTest, TextsLongerThanTheirLimitAreCutAndReported) {
  RecordReader in("kavsaves\\user.sav", "\"" + std::string(20, 'a') + "\"," + std::string(300, 'b') + ",\"short\"\r\n");
  std::string text;
  // An overlong text is still a successful read: the call returns true with the first 13 of 20
  // characters, and the other 7 are dropped with the field.
  ASSERT_TRUE(readText(in, text, "user's name", 13));
  EXPECT_EQ(text, std::string(13, 'a'));
  EXPECT_EQ(in.error().kind, FileErrorKind::OutOfRange);
  EXPECT_EQ(in.error().field, "user's name");
  EXPECT_EQ(in.error().what, "a text of 20 characters is longer than 13 (cut to 13)");
  ASSERT_TRUE(readText(in, text, "description"));
  EXPECT_EQ(text.size(), kMaxTextLength) << "every text has the general limit";
  ASSERT_TRUE(readText(in, text, "next", 13));
  EXPECT_EQ(text, "short") << "reading goes on at the next field";
  // The end of the file after a value held in range is the error the file is reported with.
  EXPECT_FALSE(readText(in, text, "after the end"));
  // Running past the end replaces an earlier OutOfRange error, whereas a second out-of-range value
  // leaves the first one in place.
  EXPECT_EQ(in.error().kind, FileErrorKind::Truncated);
  EXPECT_EQ(in.error().field, "after the end");
}

TEST(RecordIoTest, WriterPutsOneLineOfFields) {
  std::string out;
  // Reals print without a zero before the point and without a needless point, so 0.5 is .5 and
  // 87.0 is 87. 1e7 would need eight digits and takes the exponent form.
  writeRecord(out, {"Smith, J", 5, -3, 0.5f, 12.25f, 87.0f, -0.5f, 1234.567f, 0.0f, 1e7f});
  EXPECT_EQ(out, "\"Smith, J\",5,-3,.5,12.25,87,-.5,1234.567,0,1E+07\r\n");
  writeRecord(out, {std::string()});
  // writeRecord appends, so out still begins with the first record and just its last four
  // characters are compared: two quotes, CR and LF. The quotes let an empty text count as a field
  // when read back.
  EXPECT_EQ(out.substr(out.size() - 4), "\"\"\r\n");
}

TEST(RecordIoTest, WrittenNumbersReadBackTheSame) {
  const std::vector<Real> reals = {0.5f, -0.5f, 12.25f, 1234.567f, 1e7f, 1.5e-5f, 3.0f, 99999.99f,
                                   FLT_MAX, -FLT_MAX, 0.1f};
  for (Real value : reals) {
    std::string out;
    writeRecord(out, {value});
    RecordReader in("r.dat", out);
    Real back = 0;
    ASSERT_TRUE(readReal(in, back, "r"));
    std::string again;
    // The texts are compared, not the values, because a float can need nine digits to come back
    // exactly. What must hold is that a second write changes nothing.
    writeRecord(again, {back});
    EXPECT_EQ(again, out) << "written once, read and written again: " << out;
  }
}

TEST(RecordIoTest, SafeTextNeverReadsBackDifferently) {
  struct SafeCase {
    std::string text;
    std::string safe;
  };
  // Each offending character is replaced by one other, so the length stays the same: CR LF becomes
  // two blanks, a double quote an apostrophe.
  const std::vector<SafeCase> cases = {
      {"Jo \"Ace\" Smith", "Jo 'Ace' Smith"},
      {"\"", "'"},
      {"two\r\nlines", "two  lines"},
      {"lf\nonly", "lf only"},
      {"end\x1Aof file", "end of file"},
      {"Smith, J", "Smith, J"},
      {"  blanks  ", "  blanks  "},
      {"", ""},
  };
  for (const SafeCase& c : cases) {
    EXPECT_EQ(safeText(c.text), c.safe);
    std::string out;
    // The raw text goes in, not the result of safeText, so this checks that writeRecord makes the
    // replacement itself. An unreplaced quote or line end would shift the fields, and the 7 behind
    // the text would not come back.
    writeRecord(out, {c.text, 7});
    RecordReader in("s.dat", out);
    std::string back;
    Int16 after = 0;
    ASSERT_TRUE(readText(in, back, "text"));
    ASSERT_TRUE(readInteger(in, after, "after"));
    EXPECT_EQ(back, c.safe) << "text " << c.text;
    EXPECT_EQ(after, 7) << "the record is not broken by " << c.text;
  }
}

TEST(RecordIoTest, CopyLinesEndsEveryLineWithCrLf) {
  struct CopyCase {
    std::string source;
    std::string copy;
  };
  // A last line without an end gains one, but an empty source stays empty. A 0x1A ends the copy:
  // the c behind it is dropped and the b before it still gets its CR LF.
  const std::vector<CopyCase> cases = {
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"", ""},
      {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
      {"a\rb", "a\r\nb\r\n"},
      {"a\r\nb\x1A" "c\r\n", "a\r\nb\r\n"},
  };
  for (const CopyCase& c : cases) EXPECT_EQ(copyLines(c.source), c.copy);
}

}  // namespace
}  // namespace kav
