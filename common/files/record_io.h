#pragma once
// The record convention of every data and save file of the game.
//
// Reading. A file is a sequence of fields; a comma or a line end (CR LF, LF or a lone CR)
// separates two fields, so a record may be split over lines or joined on one line without
// changing what is read. A byte 0x1A ends the file. Before a field, blanks and line ends are
// skipped: a blank line is no field, and a field after a comma that ends a line is the first
// field of the next line. An empty field between two commas ("1,,2") is a field: an empty text,
// or the number 0.
//  - A text field: if it starts with a double quote it runs to the next double quote (commas and
//    blanks inside are part of it) and whatever follows the closing quote up to the next comma
//    or line end is skipped; a quote left open ends at the line end, so one broken line cannot
//    swallow the rest of the file. Otherwise it runs to the next comma or line end, blanks
//    within and at its end included.
//  - A number field: the number at its start (optional sign, digits, optional point and digits,
//    optional exponent E or D); anything after it up to the next comma or line end is skipped;
//    an empty field, or one that does not start with a number, is 0. Into an integer it is
//    rounded to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
//
// Writing. `writeRecord` writes one line: its fields separated by commas and ended by CR LF;
// texts in double quotes, integers in decimal, reals in their shortest decimal form of at most
// 7 significant digits without a zero before the point (".5"; whole numbers as plain integers).
// Safe texts: the format has no escape, so a text is written in its safe form (`safeText`): a
// double quote becomes an apostrophe, and CR, LF and 0x1A, which would end the record or the
// file, become blanks. Commas and blanks inside a text survive in its quotes, so every text
// written reads back exactly as its safe form.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/files/file_error.h"
#include "common/files/numbers.h"

namespace kav {

// The largest file the game reads: far above any data or save file it writes (the match data,
// the largest, is some ten kilobytes), so that a file grown without bound by a fault is refused
// before it can fill the memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;

// The longest text any field may hold unless its reader names a shorter or longer limit: a line
// of the screen several times over. Longer texts are cut to it and reported.
inline constexpr std::size_t kMaxTextLength = 255;

// The name of a field for error reports, formatted only when an error needs it: each '#' of the
// pattern takes the next number. {"player # PlayerStats #", 3, 22} is "player 3 PlayerStats 22".
struct FieldName {
  FieldName(const char* pattern_, int a_ = 0, int b_ = 0, int c_ = 0)  // NOLINT: implicit on purpose
      : pattern(pattern_), a(a_), b(b_), c(c_) {}
  const char* pattern;
  int a;
  int b;
  int c;
  std::string text() const;
};

// Takes the fields of one file in sequence. The first error is kept (a missing file, the end of
// the file before a field, a value out of range), except that the end of the file before a field
// replaces a value out of range kept before it; after the end of the file every further field
// fails and leaves its target as it was.
class RecordReader {
 public:
  // Reads from bytes already in memory, reported under `fileName`.
  RecordReader(std::string_view fileName, std::string bytes);
  // Opens the file of this game name and takes its whole contents. A file that cannot be read
  // leaves the reader at its end with the platform error kept.
  static RecordReader openFile(std::string_view gameName);

  const std::string& fileName() const { return fileName_; }
  const std::string& bytes() const { return bytes_; }  // the whole contents as read
  const FileError& error() const { return error_; }
  bool ok() const { return error_.ok(); }
  std::size_t offset() const { return pos_; }  // bytes taken so far
  int line() const { return line_; }           // line of the next byte, from 1
  bool atEnd();                                // no field left before the end of the file
  // True once a field was asked for after the end of the file (or the file could not be read):
  // the fields from there on were not read, whatever error is kept as the first.
  bool ranOut() const { return exhausted_; }

  // The next field by the text rule, or the span of its number by the number rule; false at the
  // end of the file, with the truncation error kept.
  bool takeText(std::string& out, const FieldName& field);
  bool takeNumber(double& out, const FieldName& field);

  // Keeps an out-of-range error for the field just taken (unless an earlier error is kept).
  void reportRange(const FieldName& field, double value, int lo, int hi);
  // Keeps an out-of-range error for a text field that was longer than its limit.
  void reportTooLong(const FieldName& field, std::size_t length, std::size_t limit);
  // Keeps an out-of-range error with its own description for the field just taken.
  void reportValue(const FieldName& field, std::string what);
  // Keeps the damage of a field whose value cannot be held within its range: it replaces a value
  // held within its range kept before it, as the end of the file does.
  // `line` names the field's line when it is not the field just taken (0: that field's).
  void reportUnusable(const FieldName& field, std::string what, int line = 0);
  // Whether the last number field taken began with a number (an empty field, or one such as
  // "NaN", "inf" or "--5", is read as 0 and did not).
  bool lastWasNumber() const { return lastWasNumber_; }
  // Whether the last field taken was empty (nothing before its comma): the number 0, or an
  // empty text, rather than a field of the wrong kind.
  bool lastWasEmpty() const { return lastWasEmpty_; }
  // Whether the last text field taken was in double quotes, as every writer puts a text.
  bool lastWasQuoted() const { return lastWasQuoted_; }

 private:
  bool startField(const FieldName& field);
  void skipToSeparator();
  void takeLineEnd();

  std::string fileName_;
  std::string bytes_;
  std::size_t end_ = 0;  // the first 0x1A, or the size
  std::size_t pos_ = 0;
  int line_ = 1;
  int lineOfField_ = 1;
  bool exhausted_ = false;  // the file failed to open or ran out: no further fields
  bool lastWasNumber_ = false;
  bool lastWasEmpty_ = false;
  bool lastWasQuoted_ = false;
  FileError error_;
};

// The three read operations of the programs. Each takes the next field into `into` and returns
// true; at the end of the file it returns false and leaves `into` unchanged.
// A text: one longer than `maxLength` characters is cut to that length and reported as out of
// range, so no text read can overrun the screen line or the record it belongs to.
bool readText(RecordReader& in, std::string& into, const FieldName& field,
              std::size_t maxLength = kMaxTextLength);
// An integer: rounded halves to even; a value beyond 16 bits is reported and held at the limit.
bool readInteger(RecordReader& in, Int16& into, const FieldName& field);
// A real: single precision; a value beyond the float range is held at the largest float.
bool readReal(RecordReader& in, Real& into, const FieldName& field);
// An integer the programs index with: a value outside lo..hi is reported as out of range and
// stored clamped into lo..hi, so it can never index outside a table.
bool readIndex(RecordReader& in, Int16& into, int lo, int hi, const FieldName& field);
// An integer that no value within lo..hi can stand for when it is outside them (a year of the
// cycle, the user's team): a value outside lo..hi, or a field that does not begin with a number,
// is kept as damage (Unusable) and `into` is left as it was.
bool readExactIndex(RecordReader& in, Int16& into, int lo, int hi, const FieldName& field);
// A real held to lo..hi (a statistic): a value outside is reported and stored at the nearer end.
bool readHeldReal(RecordReader& in, Real& into, double lo, double hi, const FieldName& field);
// A field that is read and dropped.
bool skipField(RecordReader& in, const FieldName& field);

// One field of a record to write. Only texts, integers and single-precision reals; a double,
// a bool or a char does not convert, so nothing is written in a form that was not meant.
class RecordField {
 public:
  RecordField(std::string_view text) : kind_(Kind::TextField), text_(text) {}  // NOLINT
  RecordField(const char* text) : kind_(Kind::TextField), text_(text) {}       // NOLINT
  RecordField(const std::string& text) : kind_(Kind::TextField), text_(text) {}  // NOLINT
  RecordField(int integer) : kind_(Kind::IntegerField), integer_(integer) {}    // NOLINT
  RecordField(float real) : kind_(Kind::RealField), real_(real) {}              // NOLINT
  RecordField(bool) = delete;
  RecordField(char) = delete;
  RecordField(double) = delete;

  void appendTo(std::string& out) const;

 private:
  enum class Kind { TextField, IntegerField, RealField };
  Kind kind_;
  std::string_view text_{};
  int integer_ = 0;
  float real_ = 0.0f;
};

// Appends one line of fields, separated by commas and ended by CR LF.
void writeRecord(std::string& out, std::initializer_list<RecordField> fields);

// The form in which a text is written: '"' -> '\'', CR / LF / 0x1A -> ' '.
std::string safeText(std::string_view text);

// The launcher's line-by-line copy: every line of `source` (up to its CR LF, LF or CR, the line
// end not kept; a last line without a line end counts) followed by CR LF, up to the end of the
// file or a 0x1A.
std::string copyLines(std::string_view source);

// The whole contents of a file by its game name. Only a regular file is read: it is opened
// without waiting (a FIFO or a device never holds the program up), and anything that is not a
// regular file (a FIFO, a device such as a link to /dev/zero, a socket) is refused with code 54,
// a directory with 75, and a file larger than kMaxFileBytes with 57, before a byte is read.
FileError readWholeFile(std::string_view gameName, std::string& out);

}  // namespace kav
