// The host's files under the save set and the harness: what the whole-file read refuses, and that
// it refuses at once; a key script read through a pipe; a durable write over a longer file; the
// listing of a directory that is not there; links seen as themselves or as what they point to.
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/platform/host/i_files.h"
#include "tests/support/game_directory.h"

namespace kav {
namespace {

using host::FileKind;
using host::FileOutcome;
using host::FileRefusal;
using host::FileStep;

TEST(HostFilesTest, WholeFileReadTakesOnlyRegularFilesWithinTheCap) {
  test::ScratchGameDir dir;
  constexpr std::size_t kCap = 16;
  ASSERT_EQ(::mkfifo("kavsaves/pipe", 0644), 0);
  test::writeFile("kavsaves/full.sav", std::string(kCap, 'a'));
  test::writeFile("kavsaves/over.sav", std::string(kCap + 1, 'a'));
  struct Case {
    const char* path;
    int error;
    FileStep step;
    FileRefusal refusal;
  };
  const std::vector<Case> cases = {
      // A FIFO with no writer would hold a blocking open for ever.
      {"kavsaves/pipe", 0, FileStep::None, FileRefusal::NotRegular},
      {"kavsaves", EISDIR, FileStep::Opening, FileRefusal::None},
      {"kavsaves/none.sav", ENOENT, FileStep::Opening, FileRefusal::None},
      {"nodir/none.sav", ENOENT, FileStep::Opening, FileRefusal::None},
      {"kavsaves/over.sav", 0, FileStep::None, FileRefusal::TooLarge},
      // A regular file that says it is empty and is not (as the files of /proc do): the cap
      // holds on what is read, not only on the size the file claims.
      {"/proc/self/status", 0, FileStep::None, FileRefusal::TooLarge},
  };
  for (const Case& c : cases) {
    std::string bytes = "left over";
    const FileOutcome read = host::readWholeFile(c.path, kCap, bytes);
    EXPECT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.error, c.error) << c.path;
    EXPECT_EQ(read.step, c.step) << c.path;
    EXPECT_EQ(read.refusal, c.refusal) << c.path;
    EXPECT_TRUE(bytes.empty()) << c.path;
  }
  std::string bytes;
  EXPECT_TRUE(host::readWholeFile("kavsaves/full.sav", kCap, bytes).ok());
  EXPECT_EQ(bytes, std::string(kCap, 'a'));
}

TEST(HostFilesTest, KeyScriptIsReadThroughAPipeAndADirectoryIsAnError) {
  test::ScratchGameDir dir;
  ASSERT_EQ(::mkfifo("keys", 0644), 0);
  std::thread writer([] { test::writeFile("keys", "1 2 <Enter>\n"); });
  std::string script;
  const FileOutcome read = host::readToEnd("keys", script);
  writer.join();
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(script, "1 2 <Enter>\n");

  script = "left over";
  const FileOutcome directory = host::readToEnd("kavsaves", script);
  EXPECT_EQ(directory.error, EISDIR);
  EXPECT_TRUE(script.empty());
}

TEST(HostFilesTest, DurableWriteReplacesALongerFileAndNamesTheStepThatFailed) {
  test::ScratchGameDir dir;
  test::writeFile("kavsaves/user.sav", std::string(100, 'x'));
  ASSERT_TRUE(host::writeFileDurably("kavsaves/user.sav", "0\r\n").ok());
  EXPECT_EQ(test::readFile("kavsaves/user.sav"), "0\r\n") << "nothing of the old file is left";

  const FileOutcome noDirectory = host::writeFileDurably("nodir/user.sav", "0\r\n");
  EXPECT_EQ(noDirectory.error, ENOENT);
  EXPECT_EQ(noDirectory.step, FileStep::Creating);
}

TEST(HostFilesTest, ListingADirectoryThatIsNotThereFailsAndListsNothing) {
  test::ScratchGameDir dir;
  std::vector<std::string> names = {"stale"};
  const FileOutcome missing = host::listDirectory("nodir", names);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_EQ(missing.step, FileStep::Listing);
  EXPECT_TRUE(names.empty());

  test::writeFile("kavsaves/kav.pos.new", "1");
  ASSERT_TRUE(host::listDirectory("kavsaves", names).ok());
  EXPECT_EQ(names, std::vector<std::string>{"kav.pos.new"}) << "\".\" and \"..\" are left out";
}

// The kind a look gives, or Other when the look failed (never in these cases).
FileKind followed(const std::string& path) {
  FileKind kind = FileKind::Missing;
  return host::lookAtFile(path, kind) ? FileKind::Other : kind;
}
FileKind itself(const std::string& path) {
  FileKind kind = FileKind::Missing;
  return host::lookAtName(path, kind) ? FileKind::Other : kind;
}

TEST(HostFilesTest, LinksAreSeenAsThemselvesOrAsWhatTheyPointTo) {
  test::ScratchGameDir dir;
  test::writeFile("kavsaves/user.sav", "0\r\n");
  std::filesystem::create_symlink("user.sav", "kavsaves/to_file");
  std::filesystem::create_symlink("nothing", "kavsaves/dangling");
  std::filesystem::create_symlink("../kavsaves", "kavsaves/to_directory");
  struct Case {
    const char* path;
    FileKind followed;
    FileKind itself;
  };
  for (const Case& c : {Case{"kavsaves/user.sav", FileKind::Regular, FileKind::Regular},
                        Case{"kavsaves/to_file", FileKind::Regular, FileKind::Link},
                        Case{"kavsaves/dangling", FileKind::Missing, FileKind::Link},
                        Case{"kavsaves/to_directory", FileKind::Directory, FileKind::Link},
                        Case{"kavsaves", FileKind::Directory, FileKind::Directory},
                        Case{"kavsaves/none", FileKind::Missing, FileKind::Missing},
                        // A part of the path that is a file: no such name, an answer too.
                        Case{"kavsaves/user.sav/x", FileKind::Missing, FileKind::Missing}}) {
    EXPECT_EQ(followed(c.path), c.followed) << c.path;
    EXPECT_EQ(itself(c.path), c.itself) << c.path;
  }
}

TEST(HostFilesTest, ASymbolicLinkIsMadeOnceAndReadBackAsItWasWritten) {
  test::ScratchGameDir dir;
  test::writeFile("kavsaves/kav.dat", "1\r\n");
  ASSERT_TRUE(host::makeSymbolicLink("kavsaves/kav.dat", "kav.dat").ok());
  std::string target;
  ASSERT_TRUE(host::readLinkTarget("kav.dat", target).ok());
  EXPECT_EQ(target, "kavsaves/kav.dat");
  EXPECT_EQ(followed("kav.dat"), FileKind::Regular);
  const FileOutcome again = host::makeSymbolicLink("elsewhere", "kav.dat");
  EXPECT_EQ(again.error, EEXIST);
  ASSERT_TRUE(host::readLinkTarget("kav.dat", target).ok());
  EXPECT_EQ(target, "kavsaves/kav.dat") << "a name already there is left as it was";
  // A file that is not a link has no target.
  const FileOutcome notALink = host::readLinkTarget("kavsaves/kav.dat", target);
  EXPECT_EQ(notALink.error, EINVAL);
  EXPECT_TRUE(target.empty());
}

}  // namespace
}  // namespace kav

namespace kav {
namespace {

TEST(HostFilesTest, AFileCallAskedToFailFailsOnceAndAnInterruptedReadIsTriedAgain) {
  test::ScratchGameDir dir;
  test::writeFile("kavsaves/user.sav", "1\r\n");
  struct Case {
    int error;
    bool readFails;  // an interrupted or busy read is tried again, and then succeeds
  };
  for (const Case& c : {Case{EIO, true}, Case{ENOSPC, true}, Case{EINTR, false}, Case{EAGAIN, false}}) {
    SCOPED_TRACE(c.error);
    std::string bytes;
    // The second call from now fails: the first goes through.
    host::failFileCallOnce(2, c.error);
    EXPECT_TRUE(host::readWholeFile("kavsaves/user.sav", 64, bytes).ok());
    const long long before = host::countedFileCalls();
    const FileOutcome second = host::readWholeFile("kavsaves/user.sav", 64, bytes);
    EXPECT_EQ(host::countedFileCalls(), before + 1) << "a read tried again is one call";
    EXPECT_EQ(second.ok(), !c.readFails);
    if (c.readFails) {
      EXPECT_EQ(second.error, c.error);
      EXPECT_EQ(second.step, FileStep::Opening);
      EXPECT_TRUE(bytes.empty());
    } else {
      EXPECT_EQ(bytes, "1\r\n");
    }
    // Once only: the next call goes through.
    EXPECT_TRUE(host::readWholeFile("kavsaves/user.sav", 64, bytes).ok());
  }
  // A failing write, rename or deletion does nothing at all.
  host::failFileCallOnce(1, EIO);
  EXPECT_EQ(host::writeFileDurably("kavsaves/user.sav", "2\r\n").error, EIO);
  EXPECT_EQ(test::readFile("kavsaves/user.sav"), "1\r\n");
  host::failFileCallOnce(1, ENOSPC);
  EXPECT_EQ(host::replaceFile("kavsaves/user.sav", "kavsaves/other.sav").error, ENOSPC);
  host::failFileCallOnce(1, EIO);
  EXPECT_EQ(host::removeFile("kavsaves/user.sav").error, EIO);
  EXPECT_EQ(test::readFile("kavsaves/user.sav"), "1\r\n");
  // Looks at a name and listings are counted and fail as well: a failed look is no answer, never
  // "not there".
  struct Look {
    const char* what;
    std::function<FileOutcome()> call;
  };
  FileKind kind = FileKind::Regular;
  std::vector<std::string> names;
  for (const Look& look : {Look{"lstat", [&] { return host::lookAtName("kavsaves/user.sav", kind); }},
                           Look{"stat", [&] { return host::lookAtFile("kavsaves/user.sav", kind); }},
                           Look{"opendir", [&] { return host::listDirectory("kavsaves", names); }}}) {
    SCOPED_TRACE(look.what);
    const long long before = host::countedFileCalls();
    host::failFileCallOnce(1, EIO);
    const FileOutcome failedLook = look.call();
    EXPECT_EQ(host::countedFileCalls(), before + 1);
    EXPECT_EQ(failedLook.error, EIO);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(look.call().ok()) << "once only";
    names.clear();
  }
  EXPECT_EQ(kind, FileKind::Regular);
}

TEST(HostFilesTest, ANewFileIsNeverMadeThroughANameAlreadyThere) {
  test::ScratchGameDir dir;
  test::writeFile("kav.dat", "whole\r\n");
  std::filesystem::create_symlink("kav.dat", "TEST.DAT");
  EXPECT_EQ(host::createNewFile("TEST.DAT").error, EEXIST);
  EXPECT_EQ(test::readFile("kav.dat"), "whole\r\n") << "the link is not followed";
  ASSERT_TRUE(host::removeFile("TEST.DAT").ok());
  EXPECT_TRUE(host::createNewFile("TEST.DAT").ok());
  EXPECT_EQ(test::readFile("TEST.DAT"), "");
}

}  // namespace
}  // namespace kav
