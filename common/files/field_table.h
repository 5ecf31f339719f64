#pragma once
// One description of a file's fields, in file order, from which its reader, its writer and the
// list of its fields all come.
//
// Each file has one sync function, a template over the direction (`FieldReader`, `FieldWriter`
// or `FieldLister`) and over the constness of what it walks: it names every field once, with its
// kind, its range and its name for the damage report, and says where a line ends. Reading takes
// the fields through `RecordReader` and holds each to its range; writing lays them out in lines as
// the reader takes them, each held to the same range; listing gives the fields' names, kinds and
// ranges, for the range test and for anyone who must know the layout.
//
// A field that does not fit its kind is damage, never a value held in range: a number field that
// holds a text ("a name where a number goes"; an empty field is still the number 0), or a text
// field that holds an unquoted number ("a number where a name goes"; every writer quotes its
// texts). A file is whole only when it ends where its last field ends: anything after it is damage
// too. So a line duplicated or dropped, which shifts every field after it, is found.
#include <cstddef>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/record_io.h"

namespace kav {

enum class FieldKind {
  Text,       // a text of at most maxLength characters, cut to it and reported
  Integer,    // a 16-bit integer, held at its limits
  Held,       // an integer lo..hi: one outside is held at the nearer end and reported
  Exact,      // an integer lo..hi that no value within can stand for: outside it is damage
  Statistic,  // a real lo..hi (a player's statistic): held at the nearer end and reported
};

// One field of a file as its table describes it.
struct FieldSpec {
  std::string name;  // as the damage report names it: "player 3 batting"
  FieldKind kind = FieldKind::Text;
  double lo = 0;
  double hi = 0;
  std::size_t maxLength = kMaxTextLength;
  bool lineEnd = false;  // the last field of its line
};

// Takes the fields from a `RecordReader`.
class FieldReader {
 public:
  static constexpr bool kReading = true;
  explicit FieldReader(RecordReader& in) : in_(in) {}
  RecordReader& in() { return in_; }

  void text(std::string& into, const FieldName& name, std::size_t maxLength = kMaxTextLength);
  void integer(Int16& into, const FieldName& name);
  void held(Int16& into, int lo, int hi, const FieldName& name);
  void exact(Int16& into, int lo, int hi, const FieldName& name);
  void statistic(Real& into, double lo, double hi, const FieldName& name);
  // A field read and checked by its kind but not kept (the reader's program does not take it).
  void droppedText(const std::string&, const FieldName& name, std::size_t maxLength = kMaxTextLength);
  void droppedHeld(const Int16&, int lo, int hi, const FieldName& name);
  void endLine() {}
  // The file must end here: anything after the last field is damage.
  void endFile();

 private:
  // A number field that held no number and was not empty is a text where a number goes.
  bool numberFits(const FieldName& name);
  RecordReader& in_;
};

// Lays the fields out in lines, ended by CR LF: texts cut to their length and statistics held to
// their range, as play may carry them past it; integers as they stand.
class FieldWriter {
 public:
  static constexpr bool kReading = false;
  const std::string& bytes() const { return out_; }

  void text(const std::string& value, const FieldName&, std::size_t maxLength = kMaxTextLength);
  void integer(const Int16& value, const FieldName&) { put(RecordField(int{value})); }
  // Integers are written as they stand: the reader holds them, and a test may write one outside.
  void held(const Int16& value, int, int, const FieldName&) { put(RecordField(int{value})); }
  void exact(const Int16& value, int, int, const FieldName&) { put(RecordField(int{value})); }
  void statistic(const Real& value, double lo, double hi, const FieldName&);
  void droppedText(const std::string& value, const FieldName& name, std::size_t maxLength = kMaxTextLength) {
    text(value, name, maxLength);
  }
  void droppedHeld(const Int16& value, int lo, int hi, const FieldName& name) { held(value, lo, hi, name); }
  void endLine();
  void endFile() {}

 private:
  void put(const RecordField& field);
  std::string out_;
  bool lineOpen_ = false;
};

// Lists the fields as the table describes them.
class FieldLister {
 public:
  static constexpr bool kReading = false;
  const std::vector<FieldSpec>& fields() const { return fields_; }

  void text(const std::string&, const FieldName& name, std::size_t maxLength = kMaxTextLength);
  void integer(const Int16&, const FieldName& name) { add(name, FieldKind::Integer, -32768, 32767); }
  void held(const Int16&, int lo, int hi, const FieldName& name) { add(name, FieldKind::Held, lo, hi); }
  void exact(const Int16&, int lo, int hi, const FieldName& name) { add(name, FieldKind::Exact, lo, hi); }
  void statistic(const Real&, double lo, double hi, const FieldName& name) { add(name, FieldKind::Statistic, lo, hi); }
  void droppedText(const std::string& value, const FieldName& name, std::size_t maxLength = kMaxTextLength) {
    text(value, name, maxLength);
  }
  void droppedHeld(const Int16& value, int lo, int hi, const FieldName& name) { held(value, lo, hi, name); }
  void endLine();
  void endFile() {}

 private:
  void add(const FieldName& name, FieldKind kind, double lo, double hi);
  std::vector<FieldSpec> fields_;
};

}  // namespace kav
