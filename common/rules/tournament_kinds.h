#pragma once
// What each of the six tournament kinds is, once: its code in the scorebook's file names, the
// teams it takes and the shape of its stages. The kinds' numbers are in common/files/game_records.h
// with the other sizes of the records they index; the tournament's own settings of a stage and
// the fixtures it builds are in tournament/rules/stage_setup.cpp, read by the kind.
#include <array>
#include <string_view>

#include "common/files/game_records.h"

namespace kav {

struct TournamentKindInfo {
  int kind = 0;
  std::string_view code;   // "wi", "sa", "eng", "aus", "ip", "wc"
  int teams = 0;           // the teams it takes
  bool series = false;     // a series of matches between two teams, no table
  int groups = 0;          // leagues (groups) played before any knock-out; 0 for none
  bool semiFinals = false;
  bool final = false;

  // Matches before any knock-out: a series, or a league or groups.
  constexpr bool hasLeague() const { return series || groups > 0; }
  // A league with no knock-out after it: the table's leader is the champion.
  constexpr bool leaderIsChampion() const { return groups > 0 && !semiFinals && !final; }
};

inline constexpr std::array<TournamentKindInfo, kKindCount> kTournamentKinds = {{
    {kKindWestIndies, "wi", 5, false, 1, false, false},     // a league of five
    {kKindSouthAfrica, "sa", 4, false, 0, true, true},      // semi-finals and a final
    {kKindEngland, "eng", 2, true, 0, false, false},        // the three-match series
    {kKindAustralia, "aus", 3, false, 1, false, true},      // a league of three and a final
    {kKindIndiaPakistan, "ip", 6, false, 2, true, true},    // two groups of three, semi-finals, final
    {kKindWorldCup, "wc", 8, false, 1, true, true},         // a league of eight, semi-finals, final
}};

// The descriptor of kind `kind` (0..5); any other value gets the World Cup's.
constexpr const TournamentKindInfo& tournamentKindInfo(int kind) {
  return kTournamentKinds[static_cast<std::size_t>(kind >= 0 && kind < kKindCount ? kind : kKindWorldCup)];
}

static_assert(kTournamentKinds[kKindWestIndies].kind == kKindWestIndies && kTournamentKinds[kKindSouthAfrica].kind == kKindSouthAfrica &&
                  kTournamentKinds[kKindEngland].kind == kKindEngland && kTournamentKinds[kKindAustralia].kind == kKindAustralia &&
                  kTournamentKinds[kKindIndiaPakistan].kind == kKindIndiaPakistan && kTournamentKinds[kKindWorldCup].kind == kKindWorldCup,
              "the descriptors stand in the order of the kinds");
static_assert(kKindWorldCup == kKindCount - 1, "the World Cup is the last kind");

}  // namespace kav
