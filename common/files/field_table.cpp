#include "common/files/field_table.h"

#include <cmath>

namespace kav {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether an unquoted text is a number and nothing else ("1000", "-1", " 2.5 "): what a shifted
// line puts where a name goes.
bool isBareNumber(const std::string& text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  int digits = 0;
  while (p < text.size() && isDigit(text[p])) { ++p; ++digits; }
  if (p < text.size() && text[p] == '.') {
    ++p;
    while (p < text.size() && isDigit(text[p])) { ++p; ++digits; }
  }
  while (p < text.size() && text[p] == ' ') ++p;
  return digits > 0 && p == text.size();
}

}  // namespace

// ---- reading ----

bool FieldReader::numberFits(const FieldName& name) {
  if (in_.lastWasNumber() || in_.lastWasEmpty()) return true;
  in_.reportUnusable(name, "not a number, where a number goes (a line shifted or out of place)");
  return false;
}

void FieldReader::text(std::string& into, const FieldName& name, std::size_t maxLength) {
  std::string read = into;
  if (!readText(in_, read, name, maxLength)) return;
  if (!in_.lastWasQuoted() && isBareNumber(read)) {
    in_.reportUnusable(name, "the number " + read + " stands where a text goes (a line shifted or out of place)");
    return;
  }
  into = std::move(read);
}

void FieldReader::integer(Int16& into, const FieldName& name) {
  Int16 read = into;
  if (readInteger(in_, read, name) && numberFits(name)) into = read;
}

void FieldReader::held(Int16& into, int lo, int hi, const FieldName& name) {
  Int16 read = into;
  if (readIndex(in_, read, lo, hi, name) && numberFits(name)) into = read;
}

void FieldReader::exact(Int16& into, int lo, int hi, const FieldName& name) { readExactIndex(in_, into, lo, hi, name); }

void FieldReader::statistic(Real& into, double lo, double hi, const FieldName& name) {
  Real read = into;
  if (readHeldReal(in_, read, lo, hi, name) && numberFits(name)) into = read;
}

void FieldReader::droppedText(const std::string&, const FieldName& name, std::size_t maxLength) {
  std::string dropped;
  text(dropped, name, maxLength);
}

void FieldReader::droppedHeld(const Int16&, int lo, int hi, const FieldName& name) {
  Int16 dropped = 0;
  held(dropped, lo, hi, name);
}

void FieldReader::endFile() {
  if (in_.ranOut() || in_.atEnd()) return;
  in_.reportUnusable("after the last field",
                     "fields after the last one of the file's layout: a line doubled, added or out of place", in_.line());
}

// ---- writing ----

void FieldWriter::put(const RecordField& field) {
  if (lineOpen_) out_ += ',';
  field.appendTo(out_);
  lineOpen_ = true;
}

void FieldWriter::text(const std::string& value, const FieldName&, std::size_t maxLength) {
  // Cut to the length the reader takes, so a text too long never travels on to the next program.
  put(RecordField(std::string_view(value).substr(0, maxLength)));
}


void FieldWriter::statistic(const Real& value, double lo, double hi, const FieldName&) {
  // A statistic that play has carried past its range (an innings added to the largest count) is
  // written at the end of the range; one that is not a number at all as the lowest.
  const double v = static_cast<double>(value);
  const double kept = !(v >= lo) ? lo : v > hi ? hi : v;
  put(RecordField(static_cast<Real>(kept)));
}

void FieldWriter::endLine() {
  out_ += "\r\n";
  lineOpen_ = false;
}

// ---- listing ----

void FieldLister::text(const std::string&, const FieldName& name, std::size_t maxLength) {
  add(name, FieldKind::Text, 0, 0);
  fields_.back().maxLength = maxLength;
}

void FieldLister::add(const FieldName& name, FieldKind kind, double lo, double hi) {
  FieldSpec spec;
  spec.name = name.text();
  spec.kind = kind;
  spec.lo = lo;
  spec.hi = hi;
  fields_.push_back(std::move(spec));
}

void FieldLister::endLine() {
  if (!fields_.empty()) fields_.back().lineEnd = true;
}

}  // namespace kav
