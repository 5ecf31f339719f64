#pragma once
// The files of a tournament kept on the disk between two starts (the tournament program's
// kept run, tournament/rules/kept_run.h): the launcher hands a resumed career over to the
// tournament when they are there, and a new career deletes them with the old save set.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/safe_save.h"

namespace kav {

inline constexpr std::string_view kKeptRunFile = "kavsaves\\run.sav";
inline constexpr std::string_view kKeptDrawsFile = "kavsaves\\rundraws.sav";
inline constexpr std::string_view kKeptMatchesFile = "kavsaves\\runmatch.sav";
inline constexpr std::array<std::string_view, 3> kKeptRunFiles = {kKeptRunFile, kKeptDrawsFile, kKeptMatchesFile};

// The entries that delete the kept run, added to a save (the save at "Returning Home...", the
// quit that drops the tournament, a new career).
inline void dropKeptRun(std::vector<SaveFile>& files) {
  for (std::string_view name : kKeptRunFiles) files.push_back(SaveFile{std::string(name), std::string(), true});
}

}  // namespace kav
