#pragma once
// The cuts of a file for the tests of its loader: the byte offsets at which its fields end, and
// a check that a file cut after any field is reported as ending before the next one.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/record_io.h"

namespace kav::test {

// Offsets just after each field of `bytes` (after its separator), found with the reader itself.
inline std::vector<std::size_t> fieldEnds(const std::string& bytes) {
  std::vector<std::size_t> ends;
  RecordReader in("scan", bytes);
  std::string text;
  while (in.takeText(text, "scan")) ends.push_back(in.offset());
  return ends;
}

using Loader = std::function<FileError(RecordReader&)>;

// Cuts `bytes` after every field in turn (once just after the field's last byte, once after its
// separator) and checks the loader reports the file ending before the next field, naming the file
// and a different field for every cut. Returns the names, in file order.
inline std::vector<std::string> expectEveryCutReported(const std::string& fileName, const std::string& bytes,
                                                const Loader& load) {
  std::vector<std::size_t> ends = fieldEnds(bytes);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < ends.size(); ++k) {
    std::size_t afterSeparator = k == 0 ? 0 : ends[k - 1];
    std::size_t afterField = afterSeparator;
    if (afterField > 0 && bytes[afterField - 1] == ',') --afterField;
    if (afterField > 0 && bytes[afterField - 1] == '\n') --afterField;
    if (afterField > 0 && bytes[afterField - 1] == '\r') --afterField;
    std::string nameAtCut;
    for (std::size_t cut : {afterField, afterSeparator}) {
      RecordReader in(fileName, bytes.substr(0, cut));
      FileError e = load(in);
      EXPECT_EQ(e.kind, FileErrorKind::Truncated) << fileName << " cut at " << cut;
      EXPECT_EQ(e.code, kCodeInputPastEnd);
      EXPECT_EQ(e.file, fileName);
      EXPECT_FALSE(e.field.empty());
      if (nameAtCut.empty()) nameAtCut = e.field;
      EXPECT_EQ(e.field, nameAtCut) << "both cuts after field " << k << " name the same field";
    }
    names.push_back(nameAtCut);
  }
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size()) << fileName << ": every cut names its own field";
  RecordReader whole(fileName, bytes);
  EXPECT_TRUE(load(whole).ok()) << fileName << " uncut: " << load(whole).message();
  return names;
}

}  // namespace kav::test
