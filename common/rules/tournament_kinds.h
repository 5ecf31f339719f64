#pragma once
// What each of the six tournament kinds is, once: its code in the scorebook's file names, the
// venue its description names, the teams it takes, the shape of its stages, the years of the
// cycle it is held in (and whether the tournament program plays it there or the career menu
// decides it at once), and where the screens that show it put it. The kinds' numbers are in
// common/files/game_records.h with the other sizes of the records they index; the tournament's
// own settings of a stage and the fixtures it builds are in tournament/rules/stage_setup.cpp,
// read by the kind. The kind's title and grounds are data (VenueNames of the master statistics).
//
// The screens read a kind through its shape: the tournament's fixtures panel, the career menu's
// fixture list and the year's results each have one layout per shape, chosen in one place.
#include <array>
#include <string_view>

#include "common/files/game_records.h"

namespace kav {

// The form a tournament takes, which its screens are laid out by.
enum class TournamentShape {
  League,          // a league; its leader is the champion
  KnockOut,        // two semi-finals and a final
  Series,          // a series of matches between two teams
  LeagueAndFinal,  // a league whose first two meet in the final
  Groups,          // groups; each winner meets the other group's runner-up, then the final
  WeeklyLeague,    // a league played week by week, semi-finals (first v fourth) and a final
};

// How a year of the cycle holds a kind: the tournament program plays it, or the career menu
// decides its matches at once by the teams' ratings.
enum class HeldBy { Nobody, TournamentProgram, CareerMenu };

// One year in which a kind is held.
struct KindYear {
  int year = 0;           // 1..4; 0 for none
  HeldBy heldBy = HeldBy::Nobody;
  int order = 0;          // its place among the year's tournaments: the stage the program plays
                          // it in (the played ones come first), on the fixture list and results
  int firstEntry = 0;     // YearDraw entry of its first team (its teams follow); -1 for none
  int resultsRow = 0;     // row of its title on the results of the year; 0: not shown there
};

struct TournamentKindInfo {
  int kind = 0;
  std::string_view code{};   // "wi", "sa", "eng", "aus", "ip", "wc"
  std::string_view venue{};  // printed after the title on the career menu's fixture list
  std::string_view host{};   // a series: the name its descriptions print for the first team
  int teams = 0;           // the teams it takes
  bool series = false;     // a series of matches between two teams, no table
  int groups = 0;          // leagues (groups) played before any knock-out; 0 for none
  bool semiFinals = false;
  bool final = false;
  int leagueFixtures = 0;  // matches of its league, groups or series (fixtures 0..n-1)
  int weeks = 0;           // weeks its league is played in, the other results after each; 0: one batch
  std::array<KindYear, 2> years{};
  int holdersLine = 0;     // its line among the holders of the career page, from 0
  int panelFirstRow = 0;   // the fixtures panel's first row of league fixtures
  int panelNextRow = 0;    // the fixtures panel's row for where the next fixture is played

  // The form its stages take, which its screens are laid out by.
  constexpr TournamentShape shape() const {
    if (series) return TournamentShape::Series;
    if (weeks > 0) return TournamentShape::WeeklyLeague;
    if (groups > 1) return TournamentShape::Groups;
    if (groups == 0) return TournamentShape::KnockOut;
    return final ? TournamentShape::LeagueAndFinal : TournamentShape::League;
  }
  // Matches before any knock-out: a series, or a league or groups.
  constexpr bool hasLeague() const { return series || groups > 0; }
  // A league with no knock-out after it: the table leader is the champion.
  constexpr bool leaderIsChampion() const { return groups > 0 && !semiFinals && !final; }
  // The teams of one group (of the league when there is one group).
  constexpr int teamsPerGroup() const { return groups > 0 ? teams / groups : teams; }
  // The league fixtures of one group.
  constexpr int fixturesPerGroup() const { return groups > 0 ? leagueFixtures / groups : leagueFixtures; }
  // The league matches each team plays (every team of a group the same).
  constexpr int matchesEach() const { return teams > 0 ? 2 * leagueFixtures / teams : 0; }
  // The StandingsOrder column of group g's final order: the kind's own, then every second one.
  constexpr int standingsColumn(int group) const { return kind + 2 * group; }
  // Where the tournament program plays it; a year of 0 when it never does.
  constexpr KindYear playedIn() const {
    for (const KindYear& y : years) {
      if (y.heldBy == HeldBy::TournamentProgram) return y;
    }
    return {};
  }
  // How year `year` holds it; HeldBy::Nobody when it is not held then.
  constexpr KindYear in(int year) const {
    for (const KindYear& y : years) {
      if (y.year == year && y.heldBy != HeldBy::Nobody) return y;
    }
    return {};
  }
};

namespace kinds_table {
constexpr HeldBy kProgram = HeldBy::TournamentProgram;
constexpr HeldBy kMenu = HeldBy::CareerMenu;

inline constexpr std::array<TournamentKindInfo, kKindCount> kRows = {{
    {.kind = kKindWestIndies, .code = "wi", .venue = " -  West Indies",
     .teams = 5, .groups = 1, .leagueFixtures = 10,
     .years = {{{.year = 3, .heldBy = kProgram, .order = 0, .firstEntry = 18, .resultsRow = 5}}},
     .holdersLine = 1, .panelFirstRow = 13, .panelNextRow = 23},
    {.kind = kKindSouthAfrica, .code = "sa", .venue = " -  South Africa",
     .teams = 4, .semiFinals = true, .final = true,
     .years = {{{.year = 1, .heldBy = kMenu, .order = 1, .firstEntry = 2, .resultsRow = 8},
                {.year = 3, .heldBy = kProgram, .order = 1, .firstEntry = 23, .resultsRow = 16}}},
     .holdersLine = 2, .panelFirstRow = 14, .panelNextRow = 21},
    {.kind = kKindEngland, .code = "eng", .venue = " -  England", .host = "England",
     .teams = 2, .series = true, .leagueFixtures = 3,
     .years = {{{.year = 1, .heldBy = kProgram, .order = 0, .firstEntry = 0, .resultsRow = 4}}},
     .holdersLine = 3, .panelFirstRow = 14, .panelNextRow = 21},
    {.kind = kKindAustralia, .code = "aus", .venue = " -  Australia",
     .teams = 3, .groups = 1, .final = true, .leagueFixtures = 6,
     .years = {{{.year = 1, .heldBy = kMenu, .order = 2, .firstEntry = 6, .resultsRow = 17},
                {.year = 2, .heldBy = kProgram, .order = 1, .firstEntry = 15, .resultsRow = 16}}},
     .holdersLine = 4, .panelFirstRow = 14, .panelNextRow = 21},
    {.kind = kKindIndiaPakistan, .code = "ip", .venue = " -  India / Pakistan",
     .teams = 6, .groups = 2, .semiFinals = true, .final = true, .leagueFixtures = 12,
     .years = {{{.year = 2, .heldBy = kProgram, .order = 0, .firstEntry = 9, .resultsRow = 4}}},
     .holdersLine = 5, .panelFirstRow = 14, .panelNextRow = 21},
    // The World Cup's teams are the qualifiers, its league is in the position file.
    {.kind = kKindWorldCup, .code = "wc", .venue = "",
     .teams = 8, .groups = 1, .semiFinals = true, .final = true, .leagueFixtures = 28, .weeks = 7,
     .years = {{{.year = 4, .heldBy = kProgram, .order = 0, .firstEntry = -1, .resultsRow = 0}}},
     .holdersLine = 0, .panelFirstRow = 16, .panelNextRow = 21},
}};
}  // namespace kinds_table

inline constexpr const std::array<TournamentKindInfo, kKindCount>& kTournamentKinds = kinds_table::kRows;

// The descriptor of kind `kind` (0..5); any other value gets the World Cup's.
constexpr const TournamentKindInfo& tournamentKindInfo(int kind) {
  return kTournamentKinds[static_cast<std::size_t>(kind >= 0 && kind < kKindCount ? kind : kKindWorldCup)];
}

// The kinds year `year` holds, in their order (the tournament program's stages first); -1 past
// the last.
constexpr std::array<int, kKindCount> kindsOfYear(int year) {
  std::array<int, kKindCount> kinds{};
  kinds.fill(-1);
  for (int order = 0; order < kKindCount; ++order) {
    for (const TournamentKindInfo& info : kTournamentKinds) {
      if (info.in(year).heldBy != HeldBy::Nobody && info.in(year).order == order) {
        kinds[static_cast<std::size_t>(order)] = info.kind;
      }
    }
  }
  return kinds;
}

// The kind the tournament program plays as stage `stage` of year `year`; -1 for none.
constexpr int kindOfStage(int year, int stage) {
  for (const TournamentKindInfo& info : kTournamentKinds) {
    const KindYear held = info.in(year);
    if (held.heldBy == HeldBy::TournamentProgram && held.order == stage) return info.kind;
  }
  return -1;
}

// Team n of the kind where the tournament program plays it, from the year's draw entries its
// descriptor names (n from 0); -1 for a kind whose teams are not drawn (the World Cup's).
inline int entrantOf(const PositionData& position, int kind, int n) {
  const int entry = tournamentKindInfo(kind).playedIn().firstEntry + n;
  if (tournamentKindInfo(kind).playedIn().firstEntry < 0 || entry >= kYearDrawSize) return -1;
  return position.yearDraw[static_cast<std::size_t>(entry)];
}

static_assert(kTournamentKinds[kKindWestIndies].kind == kKindWestIndies && kTournamentKinds[kKindSouthAfrica].kind == kKindSouthAfrica &&
                  kTournamentKinds[kKindEngland].kind == kKindEngland && kTournamentKinds[kKindAustralia].kind == kKindAustralia &&
                  kTournamentKinds[kKindIndiaPakistan].kind == kKindIndiaPakistan && kTournamentKinds[kKindWorldCup].kind == kKindWorldCup,
              "the descriptors stand in the order of the kinds");
static_assert(kKindWorldCup == kKindCount - 1, "the World Cup is the last kind");

}  // namespace kav
