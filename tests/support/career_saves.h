#pragma once
// Save sets of a career as the programs leave them on the disk, for the end-to-end tests of the
// save safety: the career menu's save before a tournament over an earlier one (so that a
// previous generation stands beside it), the tournament program's save of the year's results
// over that, the files of "kavsaves" as bytes, a copy of one game directory's save set into
// another, and a resume through the launcher. Header only: it needs the career menu's rules,
// which the tests that include it link.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/files/data_files.h"
#include "common/files/save_set.h"
#include "common/files/squad_marks.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"

namespace kav::test {

inline constexpr int kSafetyUser = 3;  // New Zealand in the game's team list
inline constexpr const char* kTitleKey = "x ";
inline constexpr const char* kResumePrompt = "Enter Your Name Or Nothing To Restore Saved Position: ";
inline constexpr const char* kNewCareerPrompt = "Enter Your Name (Maximum 13 Characters):";

inline std::filesystem::path savesOf(const std::filesystem::path& dir) { return dir / "kavsaves"; }

// A career in year `year` as the menu program saves it before the tournament (resume flag 0),
// over an earlier save of the same position, so that a previous generation is kept beside it.
inline SaveSetContents menuSaveBeforeTournament(const std::filesystem::path& dir, int year) {
  SaveSetContents set = saveSetFromGameData(dir, kSafetyUser);
  set.user.year = static_cast<Int16>(year);
  set.teams[kSafetyUser].captainName = "Jo Bloggs";
  inDirectory(dir, [&] {
    CareerState state;
    state.save = set;
    const RandomDraw random = generatorDraws(41);
    makeNewYearDraw(state, random);
    chooseGrounds(state, random);
    state.position().nonQualifier = -1;
    state.position().tableLeader = -1;
    if (year == 4) {
      // The World Cup year is entered once qualification has settled its places and fixtures.
      state.position().nonQualifier = 6;
      state.position().tableLeader = 0;
      fitWorldCupFixtures(state);
    }
    markDefaultSquad(state.save.squad);
    state.position().squadList = squadListFromMarks(state.save.squad);
    set = state.save;
    std::filesystem::create_directories("kavsaves");
    // The launcher's copies and an earlier save of the menu, then the save before the tournament.
    writeFile("kavsaves/userteam.dat", writeSquad(set.squad));
    writeFile("kavsaves/kav.sav", writeMasterStats(set.master, set.teams));
    EXPECT_TRUE(saveMenuSaveSet(set).ok());
    EXPECT_TRUE(saveMenuSaveSet(set).ok());
  });
  return set;
}

// The tournament program's end of the year over that save: its own load, a result, its save.
inline void tournamentSave(const std::filesystem::path& dir, const std::function<void(SaveSetContents&)>& play) {
  inDirectory(dir, [&] {
    SaveSetContents set;
    FileError e = loadTournamentSaveSet(set);
    ASSERT_TRUE(e.ok()) << e.message();
    set.position.resultLines = {"New Zealand Win The ALBION TROPHY ", "Against England"};
    play(set);
    ASSERT_TRUE(saveTournamentSaveSet(set).ok());
  });
}

// Every regular file in the game directory's "kavsaves" by name, as bytes, and those of the
// scorebook beside it (written in the same saves) as "scorebook/<path>".
inline std::map<std::string, std::string> filesOf(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(savesOf(dir))) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readFile(entry.path());
  }
  if (std::filesystem::is_directory(dir / "scorebook")) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "scorebook")) {
      if (entry.is_regular_file()) {
        files["scorebook/" + std::filesystem::relative(entry.path(), dir / "scorebook").string()] = readFile(entry.path());
      }
    }
  }
  return files;
}

// The save set (and the scorebook) of one game directory put in place of another's.
inline void copySet(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* part : {"kavsaves", "scorebook"}) {
    std::filesystem::remove_all(to / part);
    if (std::filesystem::exists(from / part)) {
      std::filesystem::copy(from / part, to / part, std::filesystem::copy_options::recursive);
    }
  }
}

// A resume through the launcher; `afterName` are the keys once the name prompt is answered.
inline Run resumeThroughLauncher(const std::filesystem::path& dir, const std::string& afterName) {
  return runInGameDirectory(dir, "kavstart",
                            std::string(kTitleKey) + "<when \"" + kResumePrompt + "\"> <Enter> " + afterName);
}

// The year the menu shows ("YEAR 2 "), from a dump of the main menu.
inline std::string menuYear(const Run& r, const std::string& shot) {
  return parseDump(r.readDump(shot + ".txt")).line(8).substr(59, 7);
}

}  // namespace kav::test
