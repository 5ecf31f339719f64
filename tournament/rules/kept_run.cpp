/*
 * Keeps a tournament in progress as three text files and reads it back, or moves the files out of
 * the way when they cannot be used. One description of the fields serves both directions:
 * FieldWriter turns it into named lines, and FieldReader walks it again, demanding the same names
 * in the same order. Each file carries a head that ties it to the save set and to the other two
 * files, and ends with a checksum. Reading works on a copy of the state, which replaces the
 * caller's only when all three files have passed.
 */
#include "tournament/rules/kept_run.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "common/files/record_io.h"
#include "common/platform/host/i_files.h"
#include "tournament/rules/kept_run_fields.h"

namespace kav {

namespace {

constexpr std::string_view kFormat = "KAVALLO kept run 1";
// Bounds the search for a free name in setAsideKeptRun, whose last try is the name ending in
// .bad99.
constexpr int kMaxDamagedKept = 99;

// The bits of one value read as another of the same size (the web build's library has no
// std::bit_cast yet).
template <typename To, typename From>
To sameBits(From value) {
  static_assert(sizeof(To) == sizeof(From));
  To out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

// Each byte is mixed in before the multiplication, so the order of the bytes matters as well as
// their values, and the unsigned product wraps by definition. Kept files hold results of this
// function, so a change to its steps makes them fail their checks.
std::uint64_t fingerprint(std::string_view bytes) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  // Reading the bytes as unsigned keeps values from 128 up from being sign-extended into the upper
  // bits, which would make the result depend on the platform's char.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

std::string hex16(std::uint64_t value) {
  char text[17];
  // Leading zeros are kept, so equal values give equal texts and the reader can compare them as
  // strings.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Writes each field as a line: its whole name in quotes, then its value or values.
class FieldWriter {
 public:
  // Opened names nest and must be closed in reverse order: with "a" and then "b" open, field "c"
  // is written as "a.b.c".
  void open(const std::string& name) { path_.push_back(name); }
  void close() { path_.pop_back(); }

  template <class T>
  void operator()(const std::string& name, T& value) {
    out_ += '"';
    out_ += fullName(name);
    out_ += '"';
    if constexpr (kept_run::IsArray<T>::value) {
      // No element count is written; the reader takes as many values as its own array holds, so
      // changing an array's size changes the file's layout.
      for (auto& element : value) put(element);
    } else {
      put(value);
    }
    out_ += "\r\n";
  }

  std::string& text() { return out_; }
  // The shared description can refuse a value it has read; in writing there is nothing to refuse,
  // but the call still has to compile.
  void reject(const std::string&, const std::string&) {}

 private:
  std::string fullName(const std::string& name) const {
    std::string full;
    for (const std::string& part : path_) full += part + ".";
    return full + name;
  }
  void field(const RecordField& f) {
    out_ += ',';
    f.appendTo(out_);
  }
  template <class T>
  void put(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      field(RecordField(value));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // An optional text takes two values, a presence flag and the text, so that an absent one
      // stays distinct from one that is present but empty.
      field(RecordField(value.has_value() ? 1 : 0));
      field(RecordField(value.value_or(std::string())));
    } else if constexpr (std::is_same_v<T, bool>) {
      field(RecordField(value ? 1 : 0));
    } else if constexpr (std::is_enum_v<T>) {
      field(RecordField(static_cast<int>(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
      // The bits of the value, so that it reads back exactly.
      field(RecordField(sameBits<std::int32_t>(static_cast<float>(value))));
    } else {
      field(RecordField(static_cast<int>(value)));
    }
  }

  std::vector<std::string> path_;
  std::string out_;
};

// Reads the fields back in the same order; the first field that is not where it belongs, or
// not of its kind, is kept as the damage and ends the reading.
class FieldReader {
 public:
  explicit FieldReader(RecordReader& in) : in_(in) {}
  void open(const std::string& name) { path_.push_back(name); }
  void close() { path_.pop_back(); }
  bool failed() const { return failed_; }
  void reject(const std::string& name, std::string what) {
    // Only the first fault is reported, since later ones would mostly be its consequences.
    if (!failed_) damage(fullName(name), std::move(what));
  }

  template <class T>
  void operator()(const std::string& name, T& value) {
    if (failed_) return;
    const std::string full = fullName(name);
    std::string found;
    if (!in_.takeText(found, FieldName(full.c_str()))) {
      failed_ = true;
      return;
    }
    // Comparing the whole name catches a missing, added or reordered field at once, before its
    // neighbour's value could be taken for its own.
    if (found != full) {
      damage(full, "holds \"" + found.substr(0, 60) + "\" where this field belongs");
      return;
    }
    if constexpr (kept_run::IsArray<T>::value) {
      for (auto& element : value) {
        if (!take(full, element)) return;
      }
    } else {
      (void)take(full, value);
    }
  }

 private:
  std::string fullName(const std::string& name) const {
    std::string full;
    for (const std::string& part : path_) full += part + ".";
    return full + name;
  }
  void damage(const std::string& full, std::string what) {
    in_.reportUnusable(FieldName(full.c_str()), std::move(what));
    failed_ = true;
  }
  // A whole number within lo..hi.
  bool number(const std::string& full, double lo, double hi, double& out) {
    if (!in_.takeNumber(out, FieldName(full.c_str()))) {
      failed_ = true;
      return false;
    }
    // The number arrives as a double, which holds every 32-bit whole number exactly, so the range
    // and whole-number tests lose nothing before the caller narrows it.
    if (!in_.lastWasNumber() || out != std::floor(out) || out < lo || out > hi) {
      damage(full, "not a whole number within its range");
      return false;
    }
    return true;
  }
  template <class T>
  bool take(const std::string& full, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!in_.takeText(value, FieldName(full.c_str()))) {
        failed_ = true;
        return false;
      }
      return true;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      double present = 0;
      std::string text;
      // The text is taken even when the flag is 0, because the writer puts one there in either
      // case; skipping it would leave the reader one value behind.
      if (!number(full, 0, 1, present) || !take(full, text)) return false;
      value = present != 0 ? std::optional<std::string>(text) : std::nullopt;
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      double flag = 0;
      if (!number(full, 0, 1, flag)) return false;
      value = flag != 0;
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      double n = 0;
      if (!number(full, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), n)) {
        return false;
      }
      value = static_cast<T>(static_cast<int>(n));
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double bits = 0;
      if (!number(full, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), bits)) {
        return false;
      }
      const float real = sameBits<float>(static_cast<std::int32_t>(bits));
      // Bit patterns of infinities and NaNs pass the 32-bit range test above, so they are refused
      // here, after the conversion.
      if (!std::isfinite(real)) {
        damage(full, "not a number the game can hold");
        return false;
      }
      value = static_cast<T>(real);
      return true;
    } else {
      double n = 0;
      if (!number(full, static_cast<double>(std::numeric_limits<T>::min()),
                  static_cast<double>(std::numeric_limits<T>::max()), n)) {
        return false;
      }
      value = static_cast<T>(n);
      return true;
    }
  }

  RecordReader& in_;
  std::vector<std::string> path_;
  bool failed_ = false;
};

// The head line every file of the run starts with.
struct RunHead {
  std::string format;
  std::string set;  // the save set's fingerprint, 16 hex digits
  // The keeping this file belongs to. In an expected head, -1 accepts any count, and an empty set
  // text likewise skips its comparison.
  int kept = 0;
};

template <class V>
void describeHead(V& v, RunHead& head) {
  v("format", head.format);
  v("set", head.set);
  v("kept", head.kept);
}

// One file: the head, the body, and the checksum of both.
template <class Body>
SaveFile runFile(std::string_view name, const TournamentState& t, Body body) {
  FieldWriter w;
  RunHead head{std::string(kFormat), hex16(t.saveSetIdentity), t.keptCount};
  describeHead(w, head);
  body(w);
  // The sum is taken before its own line is added, so it covers the head and the body up to and
  // including the last line end.
  std::string sum = hex16(fingerprint(w.text()));
  w("checksum", sum);
  return SaveFile{std::string(name), std::move(w.text()), false};
}

// Reads one file of the run: its head must be this game's and of the save set and keeping the
// first file named, its body whole, its checksum right.
template <class Body>
FileError readRunFile(std::string_view name, const std::string& bytes, const RunHead& expected, RunHead& head,
                      Body body) {
  RecordReader in(name, bytes);
  FieldReader r(in);
  describeHead(r, head);
  // The head is judged before the body is read, format first, so a file from elsewhere is named as
  // such and not reported as a damaged field.
  if (!r.failed() && head.format != kFormat) {
    in.reportUnusable(FieldName("format"), "is not a kept run of this game");
    return in.error();
  }
  if (!r.failed() && !expected.set.empty() && head.set != expected.set) {
    in.reportUnusable(FieldName("set"), "belongs to another career or year than the save set beside it");
    return in.error();
  }
  if (!r.failed() && expected.kept >= 0 && head.kept != expected.kept) {
    in.reportUnusable(FieldName("kept"), "was kept at another match than the run beside it");
    return in.error();
  }
  if (!r.failed()) body(r);
  std::string sum;
  r("checksum", sum);
  // The checksum covers every byte before its own line.
  const std::size_t last = bytes.rfind("\r\n\"checksum\",");
  // The 2 keeps the line end before the checksum line inside the summed bytes, as the writer had
  // it: a match at byte 500 sums the first 502. The search runs from the end because the checksum
  // is the last line.
  const std::size_t summed = last == std::string::npos ? 0 : last + 2;
  if (!r.failed() && sum != hex16(fingerprint(std::string_view(bytes).substr(0, summed)))) {
    in.reportUnusable(FieldName("checksum"), "does not agree with the contents: the file is damaged");
  }
  if (!r.failed() && !in.atEnd()) in.reportUnusable(FieldName("checksum"), "is followed by more data");
  // Makes sure that a failed reading never returns as a success, even if the failing step left no
  // error in the reader.
  if (in.error().ok() && r.failed()) in.reportUnusable(FieldName("format"), "cannot be read");
  return in.error();
}

}  // namespace

// Hashes the set in its written form, so two sets with the same described fields get the same
// identity. The copy is needed because the description takes its values by changeable reference.
std::uint64_t saveSetIdentity(const SaveSetContents& set) {
  SaveSetContents copy = set;
  FieldWriter w;
  kept_run::describeSaveSet(w, copy);
  return fingerprint(w.text());
}

std::vector<SaveFile> keptRunFiles(const TournamentState& t, std::uint64_t generatorState) {
  // The fields are listed once, for writing and reading alike, so the list walks its values by
  // reference; the writer walks a copy of the run, which leaves the run itself as it stands.
  TournamentState run = t;
  std::vector<SaveFile> files;
  files.push_back(runFile(kKeptRunFile, t, [&](FieldWriter& w) { kept_run::describeRun(w, run); }));
  files.push_back(runFile(kKeptDrawsFile, t, [&](FieldWriter& w) {
    // Fields are written as 32-bit whole numbers, so the 64-bit state is split, upper half first;
    // readKeptRun joins the halves in that order.
    std::array<std::int32_t, 2> halves = {sameBits<std::int32_t>(static_cast<std::uint32_t>(generatorState >> 32)),
                                          sameBits<std::int32_t>(static_cast<std::uint32_t>(generatorState))};
    w("generator", halves);
  }));
  files.push_back(runFile(kKeptMatchesFile, t, [&](FieldWriter& w) {
    kept_run::field(w, "matches", run.playedMatches);
  }));
  return files;
}

KeptRunRead readKeptRun(TournamentState& t) {
  KeptRunRead result;
  std::array<std::string, kKeptRunFiles.size()> bytes;
  std::array<FileError, kKeptRunFiles.size()> errors;
  for (std::size_t i = 0; i < kKeptRunFiles.size(); ++i) {
    errors[i] = readWholeFile(kKeptRunFiles[i], bytes[i]);
    // Any answer other than "not found" counts as a run being there, so an unreadable file is
    // reported and not mistaken for a fresh start.
    if (errors[i].ok() || errors[i].code != kCodeFileNotFound) result.found = true;
  }
  if (!result.found) return result;
  // A passing fault of the disk says nothing of the run: it is tried again at the next start.
  for (const FileError& e : errors) {
    if (isPassingFault(e)) {
      result.error = e;
      return result;
    }
  }
  // Missing and unreadable files are judged only after all three were checked for passing faults;
  // otherwise a lasting error in the first would hide a passing one in the second.
  for (const FileError& e : errors) {
    if (!e.ok()) {
      result.error = e;
      if (result.error.code == kCodeFileNotFound) result.error.what = "missing beside the rest of the kept run";
      return result;
    }
  }

  // Starts from the caller's state, so whatever the description does not list keeps its present
  // value.
  TournamentState kept = t;
  const RunHead expected{std::string(kFormat), hex16(t.saveSetIdentity), -1};
  RunHead head;
  result.error = readRunFile(kKeptRunFile, bytes[0], expected, head, [&](FieldReader& r) {
    kept_run::describeRun(r, kept);
  });
  if (!result.error.ok()) return result;
  // The first file sets the count the other two must match, so files left from two different
  // keepings, such as 7 and 8, are refused together.
  const RunHead same{std::string(kFormat), head.set, head.kept};
  RunHead other;
  std::array<std::int32_t, 2> halves{};
  result.error = readRunFile(kKeptDrawsFile, bytes[1], same, other, [&](FieldReader& r) { r("generator", halves); });
  if (!result.error.ok()) return result;
  result.error = readRunFile(kKeptMatchesFile, bytes[2], same, other,
                             [&](FieldReader& r) { kept_run::field(r, "matches", kept.playedMatches); });
  if (!result.error.ok()) return result;
  kept.keptCount = head.kept;
  t = std::move(kept);
  // Each half goes through an unsigned type before widening; a negative lower half would otherwise
  // fill the upper bits with ones. Halves 1 and -1 give 0x1FFFFFFFF.
  result.generatorState = (static_cast<std::uint64_t>(sameBits<std::uint32_t>(halves[0])) << 32) |
                          sameBits<std::uint32_t>(halves[1]);
  return result;
}

// Works file by file and stops at the first fault. Files already renamed stay renamed, and keptAs
// lists exactly those, so the caller can name them even when an error comes back.
FileError setAsideKeptRun(std::vector<std::string>& keptAs) {
  for (std::string_view file : kKeptRunFiles) {
    const std::string name(file);
    // A look that gives no answer is never "not there": nothing more is set aside.
    host::FileKind kind = host::FileKind::Missing;
    if (FileError e = lookAtGameName(name, kind)) return e;
    if (kind == host::FileKind::Missing) continue;
    std::string aside;
    for (int n = 1; n <= kMaxDamagedKept && aside.empty(); ++n) {
      std::string candidate = name + std::string(".bad") + (n == 1 ? "" : std::to_string(n));
      if (FileError e = lookAtGameName(candidate, kind)) return e;
      // Takes the first free name: with .bad and .bad2 present, the file becomes .bad3, and
      // earlier copies are left as they are.
      if (kind == host::FileKind::Missing) aside = candidate;
    }
    if (aside.empty()) {
      return fileFault(FileErrorKind::Platform, kCodePathAccess, name, "too many damaged copies are kept beside it already");
    }
    // The outcome tests true when it carries an error, so this branch is the failure, and the name
    // is added to the list only after the rename went through.
    if (host::FileOutcome renamed = host::replaceFile(hostPath(name), hostPath(aside))) {
      return platformError(renamed.error, name, "setting it aside");
    }
    keptAs.push_back(aside);
  }
  return FileError{};
}

}  // namespace kav
