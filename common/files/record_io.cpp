/*
 * Turns the comma and line-end separated bytes of a data or save file into typed fields, and
 * builds such lines for writing. A reader holds the whole file in memory and moves one position
 * forward through it: taking a field first skips to its start, then reads its value, then passes
 * one separator. The free read functions sit on those two takes and add rounding, limits and
 * reports. Problems do not stop the reading; they go into one kept error, so a caller can read a
 * run of fields and look at the error afterwards. Only the end of the file makes a read return
 * false.
 */
#include "common/files/record_io.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/platform/host/i_files.h"

namespace kav {

namespace {

constexpr char kEndOfFile = '\x1A';

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A value for an error message: whole numbers in full, others in seven significant digits.
std::string describeValue(double value) {
  // The 1e15 bound keeps the cast within long long. Without this branch 12345678 would be printed
  // as 1.234568E+07.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  return buffer;
}

}  // namespace

std::string FieldName::text() const {
  std::string out;
  const int numbers[3] = {a, b, c};
  int next = 0;
  for (const char* p = pattern; *p != '\0'; ++p) {
    // The numbers are used up from left to right; after the third, a further '#' is copied as it
    // stands.
    if (*p == '#' && next < 3) {
      out += std::to_string(numbers[next++]);
    } else {
      out += *p;
    }
  }
  return out;
}

RecordReader::RecordReader(std::string_view fileName, std::string bytes)
    : fileName_(fileName), bytes_(std::move(bytes)) {
  // The search runs over bytes_, since the parameter has already been moved from. Bytes from the
  // 0x1A on stay visible through bytes(), but no field is taken from them.
  const void* stop = std::memchr(bytes_.data(), kEndOfFile, bytes_.size());
  end_ = stop == nullptr ? bytes_.size() : static_cast<std::size_t>(static_cast<const char*>(stop) - bytes_.data());
}

RecordReader RecordReader::openFile(std::string_view gameName) {
  std::string bytes;
  FileError failed = readWholeFile(gameName, bytes);
  RecordReader reader(gameName, std::move(bytes));
  if (failed) {
    // Marking the reader exhausted makes every later take fail at once, so no field is parsed from
    // whatever a failed read left in the buffer.
    reader.exhausted_ = true;
    reader.error_ = failed;
  }
  return reader;
}

void RecordReader::takeLineEnd() {
  if (pos_ >= end_) return;
  // CR LF counts as one line. On any other byte nothing moves, so callers need not check first.
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
    ++line_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
}

// Asking this moves the position past blanks and line ends, and counts the lines passed. Commas
// are not skipped, so an empty field still counts as one, while a file ending in "1,2," holds two
// fields and not three.
bool RecordReader::atEnd() {
  while (pos_ < end_ && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) {
    if (isLineEnd(bytes_[pos_])) {
      takeLineEnd();
    } else {
      ++pos_;
    }
  }
  return pos_ >= end_;
}

bool RecordReader::startField(const FieldName& field) {
  // A file that failed to open or has already run out yields no more fields.
  if (exhausted_) return false;
  if (atEnd()) {
    exhausted_ = true;
    FileError e;
    e.kind = FileErrorKind::Truncated;
    e.code = kCodeInputPastEnd;
    e.file = fileName_;
    e.field = field.text();
    e.what = "the file ends before this field (input past end of file)";
    e.line = line_;
    // A file that ends too early is damaged whatever value before it was held in range: that is
    // the error the file is reported with.
    if (error_.ok() || error_.kind == FileErrorKind::OutOfRange) error_ = e;
    return false;
  }
  // Noted before the value is taken, because passing the separator may already move line_ on to
  // the next line.
  lineOfField_ = line_;
  return true;
}

// Passes exactly one separator. In "1,\r\n2" the comma is taken here and the line end is left for
// atEnd, so no empty field appears between 1 and 2.
void RecordReader::skipToSeparator() {
  while (pos_ < end_ && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
  if (pos_ >= end_) return;
  if (bytes_[pos_] == ',') {
    ++pos_;
  } else {
    takeLineEnd();
  }
}

bool RecordReader::takeText(std::string& out, const FieldName& field) {
  if (!startField(field)) return false;
  out.clear();
  // Reading this byte is within bounds because startField returned true only with pos_ before
  // end_. Blanks are already skipped, so "1, ,2" also counts its middle field as empty.
  lastWasEmpty_ = bytes_[pos_] == ',';
  lastWasQuoted_ = bytes_[pos_] == '"';
  if (lastWasQuoted_) {
    ++pos_;
    std::size_t start = pos_;
    while (pos_ < end_ && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) ++pos_;
    out.assign(bytes_, start, pos_ - start);
    // From "a,b" x,5 with its quotes, the text is a,b, the x is skipped and the next field is 5.
    if (pos_ < end_ && bytes_[pos_] == '"') {
      ++pos_;
      skipToSeparator();
    } else {
      takeLineEnd();  // a quote left open ends with its line
    }
    return true;
  }
  std::size_t start = pos_;
  while (pos_ < end_ && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
  out.assign(bytes_, start, pos_ - start);
  skipToSeparator();
  return true;
}

bool RecordReader::takeNumber(double& out, const FieldName& field) {
  if (!startField(field)) return false;
  lastWasEmpty_ = bytes_[pos_] == ',';
  lastWasQuoted_ = false;
  // The longest number at the start of the field: [sign] digits [. digits] [E|D [sign] digits].
  std::size_t p = pos_;
  // The number is copied out rather than parsed in place, so that the exponent letter can be
  // changed: strtod does not know D. "1.5D3" becomes "1.5e3", which is 1500.
  std::string number;
  if (p < end_ && (bytes_[p] == '+' || bytes_[p] == '-')) number += bytes_[p++];
  int mantissaDigits = 0;
  while (p < end_ && isDigit(bytes_[p])) { number += bytes_[p++]; ++mantissaDigits; }
  if (p < end_ && bytes_[p] == '.') {
    number += bytes_[p++];
    while (p < end_ && isDigit(bytes_[p])) { number += bytes_[p++]; ++mantissaDigits; }
  }
  if (mantissaDigits > 0 && p < end_ &&
      (bytes_[p] == 'E' || bytes_[p] == 'e' || bytes_[p] == 'D' || bytes_[p] == 'd')) {
    std::size_t q = p + 1;
    std::string exponent = "e";
    if (q < end_ && (bytes_[q] == '+' || bytes_[q] == '-')) exponent += bytes_[q++];
    bool hasDigits = false;
    while (q < end_ && isDigit(bytes_[q])) { exponent += bytes_[q++]; hasDigits = true; }
    // An exponent letter counts only with digits behind it. For "12E" p stays on the E, the value
    // is 12 and the E is skipped with the rest of the field.
    if (hasDigits) {
      number += exponent;
      p = q;
    }
  }
  pos_ = p;
  out = 0.0;
  // A sign or a point alone has no digits, so "-" and "." give 0 and are marked as no number.
  lastWasNumber_ = mantissaDigits > 0;
  if (mantissaDigits > 0) {
    out = std::strtod(number.c_str(), nullptr);  // the game never changes the C locale
    // "1E999" overflows to infinity and is held at DBL_MAX, so the rounding and range checks of
    // the read functions work on a finite value.
    if (!std::isfinite(out)) out = out > 0 ? DBL_MAX : -DBL_MAX;
  }
  skipToSeparator();
  return true;
}

void RecordReader::reportRange(const FieldName& field, double value, int lo, int hi) {
  if (!error_.ok()) return;
  error_.kind = FileErrorKind::OutOfRange;
  error_.code = 0;
  error_.file = fileName_;
  error_.field = field.text();
  error_.what = "value " + describeValue(value) + " is outside " + std::to_string(lo) + ".." +
                std::to_string(hi);
  error_.line = lineOfField_;
}

void RecordReader::reportTooLong(const FieldName& field, std::size_t length, std::size_t limit) {
  reportValue(field, "a text of " + std::to_string(length) + " characters is longer than " +
                         std::to_string(limit) + " (cut to " + std::to_string(limit) + ")");
}

void RecordReader::reportValue(const FieldName& field, std::string what) {
  if (!error_.ok()) return;
  error_.kind = FileErrorKind::OutOfRange;
  error_.code = 0;
  error_.file = fileName_;
  error_.field = field.text();
  error_.what = std::move(what);
  error_.line = lineOfField_;
}

void RecordReader::reportUnusable(const FieldName& field, std::string what, int line) {
  // Damage replaces only a value out of range. A platform error, a truncation or earlier damage
  // stays as the first one kept.
  if (!error_.ok() && error_.kind != FileErrorKind::OutOfRange) return;
  error_ = FileError{};
  error_.kind = FileErrorKind::Unusable;
  error_.file = fileName_;
  error_.field = field.text();
  error_.what = std::move(what);
  error_.line = line > 0 ? line : lineOfField_;
}

bool readText(RecordReader& in, std::string& into, const FieldName& field, std::size_t maxLength) {
  std::string text;
  if (!in.takeText(text, field)) return false;
  if (text.size() > maxLength) {
    in.reportTooLong(field, text.size(), maxLength);
    text.resize(maxLength);
  }
  into = std::move(text);
  return true;
}

bool readInteger(RecordReader& in, Int16& into, const FieldName& field) {
  double value = 0.0;
  if (!in.takeNumber(value, field)) return false;
  double rounded = roundHalfEven(value);
  // The rounded value is tested, not the raw one: 32767.4 passes as 32767, while 32767.5 rounds to
  // 32768, is reported and is stored as 32767.
  if (rounded < -32768.0 || rounded > 32767.0) in.reportRange(field, rounded, -32768, 32767);
  into = toInt16(rounded);
  return true;
}

bool readReal(RecordReader& in, Real& into, const FieldName& field) {
  double value = 0.0;
  if (!in.takeNumber(value, field)) return false;
  // Held before the cast, since a double beyond the float range has no defined conversion. Unlike
  // readInteger this reports nothing, so the reader's error does not show it.
  if (value > FLT_MAX) value = FLT_MAX;
  if (value < -FLT_MAX) value = -FLT_MAX;
  into = static_cast<Real>(value);
  return true;
}

bool readIndex(RecordReader& in, Int16& into, int lo, int hi, const FieldName& field) {
  double value = 0.0;
  if (!in.takeNumber(value, field)) return false;
  double rounded = roundHalfEven(value);
  // With lo 1 and hi 11, 11.4 is stored as 11 without a report, 12 is reported and stored as 11,
  // and an empty field reads as 0 and is stored as 1. The cast below needs lo and hi themselves to
  // fit in 16 bits.
  if (rounded < lo || rounded > hi) {
    in.reportRange(field, rounded, lo, hi);
    rounded = rounded < lo ? lo : hi;
  }
  into = static_cast<Int16>(rounded);
  return true;
}

bool readExactIndex(RecordReader& in, Int16& into, int lo, int hi, const FieldName& field) {
  double value = 0.0;
  if (!in.takeNumber(value, field)) return false;
  const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
  // Tested before the range, because an empty field reads as 0 and could otherwise pass as a real
  // value when lo..hi contains 0.
  if (!in.lastWasNumber()) {
    in.reportUnusable(field, "not a number, where only " + range + " can stand");
    // True means only that a field was taken; the caller learns of the damage from the reader's
    // error.
    return true;
  }
  const double rounded = roundHalfEven(value);
  if (rounded < lo || rounded > hi) {
    in.reportUnusable(field, "value " + describeValue(rounded) + " is outside " + range +
                                 ", and no value within it can stand for it");
    return true;
  }
  into = static_cast<Int16>(rounded);
  return true;
}

bool readHeldReal(RecordReader& in, Real& into, double lo, double hi, const FieldName& field) {
  double value = 0.0;
  if (!in.takeNumber(value, field)) return false;
  if (value < lo || value > hi) {
    // reportValue would drop the report when an error is already kept, so the message is not built
    // then.
    if (in.ok()) {
      in.reportValue(field, "value " + describeValue(value) + " is outside " + describeValue(lo) + ".." +
                                describeValue(hi));
    }
    value = value < lo ? lo : hi;
  }
  into = static_cast<Real>(value);
  return true;
}

bool skipField(RecordReader& in, const FieldName& field) {
  std::string dropped;
  // Taking it as text suits a field of either kind, and a quoted text with commas goes as one
  // field. No length limit applies, so nothing is reported.
  return in.takeText(dropped, field);
}

void RecordField::appendTo(std::string& out) const {
  switch (kind_) {
    case Kind::TextField:
      out += '"';
      // text_ is only a view, so the caller's characters must live until the field is written.
      // Temporaries in a writeRecord call last that long.
      out += safeText(text_);
      out += '"';
      return;
    case Kind::IntegerField:
      out += std::to_string(integer_);
      return;
    case Kind::RealField:
      out += shortestReal(static_cast<double>(real_));
      return;
  }
}

// The fields "A", 3 and 0.5f give the line "A",3,.5 with CR LF. An empty text is written as two
// quotes, so it reads back as a quoted field and is not marked empty.
void writeRecord(std::string& out, std::initializer_list<RecordField> fields) {
  bool first = true;
  for (const RecordField& field : fields) {
    if (!first) out += ',';
    field.appendTo(out);
    first = false;
  }
  out += "\r\n";
}

std::string safeText(std::string_view text) {
  std::string safe(text);
  // Each replacement is one character for one, so the length stays the same.
  for (char& c : safe) {
    if (c == '"') {
      c = '\'';
    } else if (c == '\r' || c == '\n' || c == kEndOfFile) {
      c = ' ';
    }
  }
  return safe;
}

std::string copyLines(std::string_view source) {
  std::string out;
  std::size_t end = source.find(kEndOfFile);
  if (end == std::string_view::npos) end = source.size();
  std::size_t pos = 0;
  // Blank lines are kept, unlike in the reader: "a", LF, CR, "b" gives three lines, the middle one
  // empty. A line end at the very end adds no further line, because pos has then reached end.
  while (pos < end) {
    std::size_t stop = pos;
    while (stop < end && !isLineEnd(source[stop])) ++stop;
    out.append(source.substr(pos, stop - pos));
    out += "\r\n";
    pos = stop;
    if (pos < end && source[pos] == '\r') {
      ++pos;
      if (pos < end && source[pos] == '\n') ++pos;
    } else if (pos < end) {
      ++pos;  // a lone LF
    }
  }
  return out;
}

FileError readWholeFile(std::string_view gameName, std::string& out) {
  const host::FileOutcome read = host::readWholeFile(hostPath(gameName), kMaxFileBytes, out);
  if (read.ok()) return {};
  FileError e;
  e.kind = FileErrorKind::Platform;
  e.file = std::string(gameName);
  switch (read.refusal) {
    case host::FileRefusal::NotRegular:
      e.code = kCodeBadFileMode;
      e.what = "not a regular file (a FIFO, a device or a socket): it is not read";
      return e;
    case host::FileRefusal::TooLarge:
      e.code = kCodeDeviceIo;
      e.what = "larger than " + std::to_string(kMaxFileBytes) + " bytes: not a file of the game";
      return e;
    // No refusal by rule: the error is then built from the host's own outcome, after the switch.
    case host::FileRefusal::None:
      break;
  }
  return hostFailure(read, gameName);
}

}  // namespace kav
