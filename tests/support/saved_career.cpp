/*
 * Makes a career's save set in memory from the game's data files, writes it to disk and reads it
 * back, so a test can set up a career and look at what a program left behind. The team list is
 * read first into each set, because the master statistics and the position are read against it. A
 * failed read is recorded as a test failure without stopping, so the set returned may be
 * incomplete.
 */
#include "tests/support/saved_career.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/rules/random_generator.h"
#include "tests/support/game_directory.h"

namespace kav::test {

namespace fs = std::filesystem;

SaveSetContents saveSetFromGameData(const fs::path& dir, int userTeam) {
  SaveSetContents set;
  RecordReader list("kavteams.dat", readFile(dir / "kavteams.dat"));
  EXPECT_TRUE(readTeamList(list, set.teams).ok());
  // The team number picks the file, so 1 opens kavteams/england.dat; it must lie in 0 to
  // kTeamCount - 1.
  RecordReader squad("squad", readFile(dir / "kavteams" / (std::string(kSquadFiles[static_cast<std::size_t>(userTeam)]) + ".dat")));
  EXPECT_TRUE(readSquad(squad, set.squad).ok());
  RecordReader master("kav.dat", readFile(dir / "kav.dat"));
  EXPECT_TRUE(readMasterStats(master, set.master, set.teams).ok());
  set.user.speedCount = 1000;
  set.user.userTeam = static_cast<Int16>(userTeam);
  set.user.level = 3;
  set.user.soundOn = -1;
  set.user.versionText = "2.62";
  set.user.startDate = "06-15-1999";
  set.user.userName = "Jo Bloggs";
  return set;
}

void writeSaveSet(const fs::path& dir, const SaveSetContents& set, bool withPosition) {
  fs::create_directories(dir / "kavsaves");
  writeFile(dir / "kavsaves" / "user.sav", writeUserRecord(set.user));
  writeFile(dir / "kavsaves" / "userteam.dat", writeSquad(set.squad));
  writeFile(dir / "kavsaves" / "kav.sav", writeMasterStats(set.master, set.teams));
  if (withPosition) writeFile(dir / "kavsaves" / "kav.pos", writePosition(set.position, set.teams, set.squad, set.master));
}

SaveSetContents readSaveSet(const fs::path& dir, const std::string& generation) {
  SaveSetContents set;
  RecordReader list("kavteams.dat", readFile(dir / "kavteams.dat"));
  EXPECT_TRUE(readTeamList(list, set.teams).ok());
  // The generation goes after the whole name, so ".prev" opens user.sav.prev, while the reader
  // keeps the plain name.
  RecordReader user("user.sav", readFile(dir / "kavsaves" / ("user.sav" + generation)));
  EXPECT_TRUE(readUserRecord(user, set.user).ok());
  RecordReader squad("userteam.dat", readFile(dir / "kavsaves" / ("userteam.dat" + generation)));
  EXPECT_TRUE(readSquad(squad, set.squad).ok());
  RecordReader master("kav.sav", readFile(dir / "kavsaves" / ("kav.sav" + generation)));
  EXPECT_TRUE(readMasterStats(master, set.master, set.teams).ok());
  // Comes last because readPosition takes the teams, squad and master statistics filled above.
  RecordReader position("kav.pos", readFile(dir / "kavsaves" / ("kav.pos" + generation)));
  EXPECT_TRUE(readPosition(position, set.position, set.teams, set.squad, set.master).ok());
  return set;
}

SaveSetContents readUserAndPosition(const fs::path& dir) {
  SaveSetContents set;
  RecordReader list("kavteams.dat", readFile(dir / "kavteams.dat"));
  EXPECT_TRUE(readTeamList(list, set.teams).ok());
  RecordReader user("user.sav", readFile(dir / "kavsaves" / "user.sav"));
  EXPECT_TRUE(readUserRecord(user, set.user).ok()) << "user.sav";
  RecordReader position("kav.pos", readFile(dir / "kavsaves" / "kav.pos"));
  EXPECT_TRUE(readPosition(position, set.position, set.teams, set.squad, set.master).ok()) << "kav.pos";
  return set;
}

RandomDraw generatorDraws(double seed) {
  // Held by a shared pointer so that copies of the returned draw go on with one sequence instead
  // of each repeating it.
  auto generator = std::make_shared<RandomGenerator>();
  generator->seed(seed);
  return [generator] { return generator->next(); };
}

}  // namespace kav::test
