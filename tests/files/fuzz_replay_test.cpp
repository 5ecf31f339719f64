// Replays the seed corpus of every fuzz target through its loader without the fuzzer, so the
// ordinary test run checks the same properties on the same files. The seeds that are meant to be
// broken (names beginning "truncated", "short", "out_of_range" or "bad_") must give an error; all
// the others must load cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/fuzz_loaders.h"

namespace kav {
namespace {

bool meantBroken(const std::string& name) {
  for (const char* prefix : {"truncated", "short", "out_of_range", "bad_"}) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

TEST(FuzzReplayTest, EveryCorpusFilePassesItsTarget) {
  const std::filesystem::path corpus = std::filesystem::path(KAV_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
  for (const fuzz::TargetInfo& info : fuzz::kTargets) {
    std::filesystem::path dir = corpus / info.name;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      any = true;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::string name = entry.path().filename().string();
      EXPECT_EQ(fuzz::runTarget(info.target, bytes), "") << info.name << "/" << name;
      if (info.target == fuzz::Target::RecordReader) continue;
      SaveSetContents loaded;
      FileError e = fuzz::detail::load(info.target, bytes, loaded).error;
      if (meantBroken(name)) {
        EXPECT_FALSE(e.ok()) << info.name << "/" << name << " should not load cleanly";
      } else {
        EXPECT_TRUE(e.ok()) << info.name << "/" << name << ": " << e.message();
      }
    }
    EXPECT_TRUE(any) << "no seed files in " << dir;
  }
}

}  // namespace
}  // namespace kav
