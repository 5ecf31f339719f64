#pragma once
// Save sets on disk for the end-to-end tests: a career's save set made from the game's own data
// files in a game directory, written into its "kavsaves" as the programs leave it, and read back
// from there; and the draws of a program's generator without the screen services, for the
// career menu's draw made as the program makes it.
#include <array>
#include <filesystem>
#include <string>

#include "common/files/game_records.h"
#include "common/rules/random_draw.h"

namespace kav::test {

// The squad files of the nine teams in the game directory's "kavteams", by team index.
inline constexpr std::array<const char*, kTeamCount> kSquadFiles = {
    "australi", "england", "india", "newzeala", "pakistan", "southafr", "srilanka", "westindi", "zimbabwe"};

// The save set of Jo Bloggs's career with `userTeam` from the data files of the game directory
// `dir`: the team list, that team's squad and the master statistics; the user record with speed
// 1000, level 3, sound on, version "2.62", started on 06-15-1999, year 0 and resume flag 0.
// Position and match data are left empty.
SaveSetContents saveSetFromGameData(const std::filesystem::path& dir, int userTeam);

// Writes user.sav, userteam.dat, kav.sav and (with `withPosition`) kav.pos into the game
// directory's "kavsaves", made if it is missing.
void writeSaveSet(const std::filesystem::path& dir, const SaveSetContents& set, bool withPosition = true);

// The whole save set in the game directory's "kavsaves" read back, every file expected to read
// cleanly; the team list comes from the game's "kavteams.dat". With ".prev" the previous
// generation of each file.
SaveSetContents readSaveSet(const std::filesystem::path& dir, const std::string& generation = "");

// Only user.sav and kav.pos read back (over an empty squad and master statistics), as the career
// menu's tests look at them.
SaveSetContents readUserAndPosition(const std::filesystem::path& dir);

// The draws of a program's generator seeded with `seed`, the same as a program body's generator
// gives when the services' starting seed (KAV_SEED) is `seed`.
RandomDraw generatorDraws(double seed);

}  // namespace kav::test
