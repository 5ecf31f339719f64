#pragma once
// A career in the middle of a cycle for the tests of the career screens: nine teams with their
// captains, a squad of 25 invented players whose career figures give a known order (equal
// averages, batsmen never out, bowlers without a wicket), recent figures for a few of them, the
// tournaments' titles and holders and the all-time records.
#include <array>

#include "career_menu/rules/career_state.h"

namespace kav::test {

inline Int16 n16(int v) { return static_cast<Int16>(v); }

// One player of the fixture squad: name, club, skills, a block of ten figures, high score.
struct FixturePlayer {
  const char* name;
  const char* club;
  int batting;
  int bowling;
  std::array<Real, kStatsPerBlock> career;  // innings, out, runs, 50s, overs, conceded, wkts, 5w, best w, best r
  const char* careerHighScore;
};

// Batting order of the batsmen by career average: 2 (45.0), 1 (40.0), then 5, 3, 4 all at 30.0
// (5 with most runs; 3 and 4 equal, so by number), 6 (25.0), 7 (never out, 61 runs), 8 (no innings).
// Bowling order of the bowlers: 15, 16, 19, 17, 18, then 20, 21, 22 without a wicket, by runs
// conceded (170, 95, 0).
inline const std::array<FixturePlayer, kSquadSize + 1> kFixturePlayers = {{
    {"", "", 0, 0, {}, ""},
    {"Dan Pellow", "Harbury", 17, 0, {40, 36, 1440, 9, 0, 0, 0, 0, 0, 0}, " 131 "},
    {"Tom Ashgrove", "Wexcombe", 16, 0, {30, 25, 1125, 8, 2, 14, 0, 0, 0, 0}, " 118 not out "},
    {"Hal Brannock", "Oldmere", 15, 0, {20, 20, 600, 3, 0, 0, 0, 0, 0, 0}, " 92 "},
    {"Ned Ruskin", "Caddow", 14, 0, {25, 20, 600, 4, 0, 0, 0, 0, 0, 0}, " 77 not out "},
    {"Joe Farrant", "Harbury", 13, 0, {30, 30, 900, 5, 0, 0, 0, 0, 0, 0}, " 104 "},
    {"Sam Colley", "Brindle", 12, 5, {12, 11, 275, 1, 10, 60, 2, 0, 1, 12}, " 66 "},
    {"Ben Hartigan", "Oldmere", 11, 0, {4, 0, 61, 0, 0, 0, 0, 0, 0, 0}, " 38 not out "},
    {"Lou Pennick", "Wexcombe", 10, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"Ray Tolland", "Caddow", 12, 12, {30, 26, 780, 4, 150, 700, 25, 1, 5, 31}, " 88 "},
    {"Cal Hesketh", "Brindle", 11, 11, {28, 24, 552, 2, 120, 600, 20, 0, 4, 40}, " 71 "},
    {"Will Sandry", "Harbury", 10, 13, {20, 18, 450, 2, 200, 810, 30, 1, 5, 27}, " 59 "},
    {"Alf Kennet", "Oldmere", 9, 10, {15, 15, 300, 1, 90, 500, 20, 0, 3, 22}, " 51 "},
    {"Ivo Drummond", "Caddow", 9, 9, {5, 5, 100, 0, 20, 130, 4, 0, 2, 30}, " 33 "},
    {"Gus Lanyon", "Wexcombe", 8, 8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"Max Orwin", "Brindle", 4, 17, {20, 8, 96, 0, 180, 720, 36, 2, 6, 22}, " 24 not out "},
    {"Len Vickery", "Harbury", 3, 16, {18, 10, 80, 0, 170, 714, 34, 1, 5, 19}, " 21 "},
    {"Pip Carrow", "Oldmere", 3, 15, {10, 6, 30, 0, 100, 480, 20, 0, 4, 33}, " 11 "},
    {"Rex Ambler", "Caddow", 2, 14, {12, 4, 40, 0, 120, 600, 24, 0, 4, 28}, " 15 not out "},
    {"Hugh Spratt", "Wexcombe", 2, 13, {6, 6, 12, 0, 60, 330, 15, 0, 3, 21}, " 5 "},
    {"Jem Larkin", "Brindle", 1, 12, {3, 2, 4, 0, 30, 170, 0, 0, 0, 0}, " 3 "},
    {"Obi Wendell", "Harbury", 1, 11, {2, 2, 2, 0, 12, 95, 0, 0, 0, 0}, " 2 "},
    {"Art Penrose", "Oldmere", 1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"Sid Calloway", "Caddow", 11, 0, {25, 22, 550, 2, 0, 0, 0, 0, 0, 0}, " 81 "},
    {"Roy Mercer", "Wexcombe", 10, 0, {10, 9, 180, 0, 0, 0, 0, 0, 0, 0}, " 45 "},
    {"Vic Tanner", "Brindle", 9, 0, {2, 1, 30, 0, 0, 0, 0, 0, 0, 0}, " 22 not out "},
}};

inline const std::array<const char*, kTeamCount> kFixtureTeams = {
    "Australia", "England", "India", "New Zealand", "Pakistan", "South Africa", "Sri Lanka", "West Indies",
    "Zimbabwe"};
inline const std::array<const char*, kTeamCount> kFixtureCaptains = {
    "B. Corrigan", "P. Woolcott", "R. Dhanvar", "R. Ashcombe", "I. Mirzad", "K. van Heerde", "D. Perava",
    "C. Alleyne", "T. Mukono"};

inline CareerState sampleCareer() {
  CareerState state;
  SaveSetContents& save = state.save;
  save.user = UserRecord{3, 1, 100, 3, 3, -1, "2.62", "06-15-1999", "R. Ashcombe"};
  for (int t = 0; t < kTeamCount; ++t) {
    TeamRecord& team = save.teams[static_cast<std::size_t>(t)];
    team.teamName = kFixtureTeams[static_cast<std::size_t>(t)];
    team.captainName = kFixtureCaptains[static_cast<std::size_t>(t)];
    team.teamRating = n16(2 + t % 4);
  }
  // Captains: won, lost, drawn, World Cups, trophies.
  const std::array<CaptainRecord, kTeamCount> captains = {{{30, 10, 2, 1, 5},
                                                           {20, 20, 0, 0, 3},
                                                           {25, 15, 0, 1, 2},
                                                           {12, 8, 1, 0, 1},
                                                           {22, 18, 2, 0, 2},
                                                           {27, 13, 2, 0, 4},
                                                           {10, 20, 0, 0, 0},
                                                           {26, 14, 0, 1, 1},
                                                           {5, 25, 0, 0, 0}}};
  // International table: won, lost, drawn this cycle.
  const std::array<InternationalRow, kTeamCount> table = {{{5, 3, 0},
                                                           {4, 4, 0},
                                                           {6, 2, 1},
                                                           {4, 2, 0},
                                                           {3, 5, 0},
                                                           {6, 2, 1},
                                                           {2, 6, 0},
                                                           {5, 2, 1},
                                                           {1, 7, 0}}};
  for (int t = 0; t < kTeamCount; ++t) {
    save.teams[static_cast<std::size_t>(t)].captainRecord = captains[static_cast<std::size_t>(t)];
    save.teams[static_cast<std::size_t>(t)].internationalTable = table[static_cast<std::size_t>(t)];
  }
  for (int p = 1; p <= kSquadSize; ++p) {
    const FixturePlayer& f = kFixturePlayers[static_cast<std::size_t>(p)];
    PlayerRecord& player = save.squad[static_cast<std::size_t>(p)];
    player.name = f.name;
    player.countyClub = f.club;
    player.description = "A steady county player";
    player.batting = n16(f.batting);
    player.bowling = n16(f.bowling);
    for (int j = 0; j < kStatsPerBlock; ++j)
      player.playerStats[static_cast<std::size_t>(kCareerBlock * kStatsPerBlock + j)] =
          f.career[static_cast<std::size_t>(j)];
    player.highScoreText[kCareerBlock] = f.careerHighScore;
  }
  // Since the last World Cup only a few have played.
  auto recent = [&](int p, std::array<Real, kStatsPerBlock> figures, const char* highScore) {
    PlayerRecord& player = save.squad[static_cast<std::size_t>(p)];
    for (int j = 0; j < kStatsPerBlock; ++j)
      player.playerStats[static_cast<std::size_t>(kRecentBlock * kStatsPerBlock + j)] =
          figures[static_cast<std::size_t>(j)];
    player.highScoreText[kRecentBlock] = highScore;
  };
  recent(1, {6, 5, 210, 2, 0, 0, 0, 0, 0, 0}, " 77 ");
  recent(9, {6, 6, 150, 1, 40, 190, 8, 0, 3, 25}, " 52 ");
  recent(15, {3, 1, 9, 0, 45, 160, 10, 1, 5, 30}, " 6 not out ");
  recent(23, {5, 4, 100, 0, 0, 0, 0, 0, 0, 0}, " 41 not out ");

  MasterStats& master = save.master;
  const std::array<const char*, kKindCount> titles = {" ISLAND SHIELD ",     " CAPE TROPHY ",
                                                      " LION SERIES ",       " SOUTHERN CROSS CUP ",
                                                      " SUBCONTINENT CUP ",  " WORLD CUP "};
  const std::array<const char*, kKindCount> holders = {"West Indies", "South Africa", "England",
                                                       "Australia",   "Pakistan",     "Sri Lanka"};
  for (int k = 0; k < kKindCount; ++k) {
    master.venueNames[static_cast<std::size_t>(k)][0] = titles[static_cast<std::size_t>(k)];
    master.holderName[static_cast<std::size_t>(k)] = holders[static_cast<std::size_t>(k)];
  }
  master.allTimeRecords = {" 338 for 4 New Zealand", " 41 for 10 Zimbabwe", " 171 not out Dan Pellow", " 7",
                           " for 18 Max Orwin"};
  for (int i = 0; i < kRecordLabelCount; ++i)
    state.recordLabels[static_cast<std::size_t>(i)] = kRecordLabelTexts[static_cast<std::size_t>(i)];
  return state;
}

}  // namespace kav::test
