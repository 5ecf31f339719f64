#pragma once
// Save-set samples for the data-file and save-set tests: filled records whose every field
// differs (so a field read into the wrong place shows), each changed everywhere by a seed.
#include <array>
#include <set>
#include <string>

#include "common/files/game_records.h"

namespace kav::test {

// A text that exercises the quoting: a comma and blanks inside, blanks at both ends.
inline std::string tricky(const std::string& stem, int n) {
  // tricky("Cup", 1) gives " Cup, no. 1 "; a loader that trims blanks or splits at the comma
  // changes it.
  return " " + stem + ", no. " + std::to_string(n) + " ";
}

// The cast gives no warning when a value does not fit, so the formulas below have to stay within
// 16 bits.
inline Int16 i16(int v) { return static_cast<Int16>(v); }

// Distinct team data; `seed` changes every value so two sets differ everywhere.
inline Teams sampleTeams(int seed = 0) {
  // Cleared first, because the players are filled from index 1 and entry 0 keeps its cleared
  // value.
  Teams teams{};
  for (int t = 0; t < kTeamCount; ++t) {
    TeamRecord& team = teams[t];
    team.teamName = "Team " + std::to_string(t) + (seed ? "b" : "");
    team.captainName = tricky("Captain", t + 10 * seed);
    // The remainder keeps the rating in 2..5: team 3 with seed 1 gives 2 + 4 % 4 = 2.
    team.teamRating = i16(2 + (t + seed) % 4);
    team.worldCupVenues = i16((t + seed) % 5);
    // A step of 5 a team leaves no overlap: with seed 0 team 0 holds 0..4 and team 1 holds 5..9.
    // The table below does the same with a step of 3.
    for (int c = 0; c < 5; ++c) team.captainRecord[c] = i16(t * 5 + c + seed);
    for (int c = 0; c < 3; ++c) team.internationalTable[c] = i16(t * 3 + c + 2 * seed);
    for (int k = 0; k < kKindCount; ++k) {
      // With seed 0 the digits tell the place: kind 1, team 2, column 3 holds 123, so a swapped
      // index can be read from the wrong value.
      for (int c = 0; c < 5; ++c) team.leagueTable[k][c] = i16(100 * k + 10 * t + c + seed);
    }
    for (int p = 1; p <= kElevenSize; ++p) {
      team.eleven[p].name = "E" + std::to_string(t) + "." + std::to_string(p);
      // Batting stays in 1..20 and bowling in 0..20.
      team.eleven[p].batting = i16(1 + (p + t + seed) % 20);
      team.eleven[p].bowling = i16((p * 3 + t) % 21);
    }
  }
  return teams;
}

// A squad of 16 within the quotas (6 batsmen, 4 all-rounders, 4 bowlers, 2 keepers); the left
// out differ with the seed.
inline bool sampleSquadChosen(int p, int seed) {
  // Just the parity of the seed counts, so seeds 0 and 2 choose the same players. Both sets leave
  // out nine numbers; a change to either must keep the count and the quotas.
  const std::set<int> leftOut = seed % 2 == 0 ? std::set<int>{7, 8, 13, 14, 19, 20, 21, 22, 25}
                                              : std::set<int>{1, 4, 9, 12, 15, 18, 21, 22, 24};
  // True for a player who is not in the set.
  return leftOut.count(p) == 0;
}

// The chosen players of the sample squad once each, in an order that differs from the marks'.
inline std::array<Int16, kSquadListSize + 1> sampleSquadList(int seed) {
  // Entry 0 stays unused and the list is filled from its end: with seed 0, player 1 goes into the
  // last place and player 24 into place 1. The number chosen must equal kSquadListSize, as fewer
  // would leave zeros at the front and more would run below place 1.
  std::array<Int16, kSquadListSize + 1> list{};
  int n = kSquadListSize;
  for (int p = 1; p <= kSquadSize; ++p) {
    if (sampleSquadChosen(p, seed)) list[static_cast<std::size_t>(n--)] = i16(p);
  }
  return list;
}

inline Squad sampleSquad(int seed = 0) {
  Squad squad{};
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = squad[p];
    player.name = tricky("Player", p + 100 * seed);
    player.countyClub = "Club " + std::to_string(p % 7);
    player.description = "Steady, reliable; type " + std::to_string(p + seed);
    player.batting = i16(1 + (p + seed) % 20);
    player.bowling = i16((p * 7 + seed) % 21);
    for (int s = 0; s < kStatCount; ++s) {
      // Whole numbers, halves and quarters: all written exactly in at most 7 digits.
      player.playerStats[s] = static_cast<Real>(p * 31 + s * 7 + seed) + (s % 3 == 0 ? 0.5f : 0.0f) +
                              (s % 5 == 0 ? 0.25f : 0.0f);
    }
    player.playerStats[kCareerBlock * kStatsPerBlock + 2] = 1234.567f;  // a fraction of 7 digits
    // The wickets of the best bowling are those of one innings.
    for (int b = 0; b < 3; ++b) player.playerStats[b * kStatsPerBlock + kStatBestWickets] = static_cast<Real>((p + b + seed) % 11);
    player.highScoreText[kRecentBlock] = " " + std::to_string(p + seed) + " not out ";
    player.highScoreText[kCareerBlock] = " " + std::to_string(50 + p) + " ";
    player.squadMark = i16(sampleSquadChosen(p, seed) ? kSquadMarkChosen : kSquadMarkNotChosen);
  }
  return squad;
}

inline MasterStats sampleMaster(int seed = 0) {
  MasterStats master;
  for (int r = 0; r < kRecordTextCount; ++r) master.allTimeRecords[r] = " " + std::to_string(300 + r + seed) + " for 4 Team 1";
  for (int k = 0; k < kKindCount; ++k) {
    // Venue names exist just for the first kVenueKindCount kinds, so the index must be checked
    // before the inner loop. That loop fills place 0 too.
    if (k < kVenueKindCount) {
      for (int v = 0; v <= kGroundCount; ++v) master.venueNames[k][v] = tricky("Venue", 10 * k + v + seed);
    }
    master.holderName[k] = "Team " + std::to_string((k + seed) % 9);
    master.unusedHistoryText[k] = "unused " + std::to_string(k);
    for (int r = 0; r < kRecordTextCount; ++r) {
      master.kindRecords[k][r] = " " + std::to_string(200 + 10 * k + r + seed) + " for 3 Team 2";
    }
    // Falls with the kind and the seed: kind 2 with seed 1 gives 47.
    master.oversOfKind[k] = i16(50 - k - seed);
  }
  return master;
}

// The seed does not reach every field here: placing names and history lines, for example, are the
// same for all seeds, so two samples differ in part.
inline MatchData sampleMatch(int seed = 0) {
  MatchData match;
  for (int f = 0; f < kFieldPlacingCount; ++f) {
    match.fieldPlacings[f].name = "Placing " + std::to_string(f);
    match.fieldPlacings[f].description = tricky("Attacking field", f);
    for (int i = 0; i < kFieldFigureCount; ++i) {
      // Placing 1, figure 2, seed 0 gives the pair 261, 81. Figures lie 30 and 20 apart, so
      // neighbours do not share a position.
      match.fieldPlacings[f].positions[i] = {i16(200 + 30 * i + f + seed), i16(40 + 20 * i + f)};
    }
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    match.groundsMaps[k].title = "Country " + std::to_string(k);
    match.groundsMaps[k].macro = "C7 BM100,200 R20 D" + std::to_string(10 + k + seed) + " L20 U10";
    for (int g = 1; g <= kGroundCount; ++g) {
      // Grounds count from 1; entry 0 keeps the value the record starts with.
      match.groundsMaps[k].grounds[g] = {i16(5 + g + k), i16(3 + 4 * g), i16(50 + 40 * g + k), i16(80 + 30 * g)};
    }
  }
  for (int k = 0; k < kKindCount; ++k) {
    for (int h = 0; h < kHistoryLineCount; ++h) match.historyLines[k][h] = "History " + std::to_string(k) + "." + std::to_string(h);
  }
  for (int n = 0; n < kPhraseCount; ++n) match.commentary[n] = tricky("phrase", n + seed);
  // The remainder keeps the numbers in 0..kMaxStrokeSelection, both ends included.
  for (int n = 0; n < kPhrasePairCount; ++n) match.phrasePairs[n] = i16((n * 3 + seed) % (kMaxStrokeSelection + 1));
  return match;
}

// Fills what the position file carries and leaves the other fixtures at their starting values, so
// that a loaded copy can be compared with the sample as a whole.
inline PositionData samplePosition(int seed = 0) {
  PositionData position;
  position.nonQualifier = i16(seed % 9);
  // Switches between -1 for an even seed and 0 for an odd one.
  position.tableLeader = i16(-1 + seed % 2);
  position.excludedCount = i16(seed % 2);
  // The blank after "The" comes from tricky: seed 1 gives "Team 3 Win The Cup, no. 1 ".
  position.resultLines = {"Team 3 Win The" + tricky("Cup", seed), "Against Team 4"};
  position.squadList = sampleSquadList(seed);
  for (int k = 0; k < kKindCount; ++k) {
    for (int m = 0; m < kFixtureCount; ++m) {
      // Only the World Cup league and the knock-outs of kinds 1..4 travel in the file.
      bool saved = (k == kKindWorldCup && m < kLeagueFixtureCount) || (k >= 1 && k <= 4 && m >= 28);
      // Filling a skipped fixture would make a comparison after saving and loading fail, since its
      // value is not in the file.
      if (!saved) continue;
      // Kind 1, fixture 28, seed 0 gives sides 29 % 9 = 2 and 31 % 9 = 4.
      position.fixtureTable[k][m] = {i16((m + k + seed) % 9), i16((m + 2 * k + 1 + seed) % 9)};
    }
  }
  for (int e = 0; e < kYearDrawSize; ++e) position.yearDraw[e] = i16((e * 4 + seed) % 9);
  for (int m = 0; m < kFixtureCount; ++m) position.groundOfMatch[m] = i16(1 + (m + seed) % 4);
  for (int p = 0; p < kSavedStandingsRows; ++p) {
    for (int c = 0; c < kStandingsColumns; ++c) {
      // Column 0 runs in 1..25 and repeats after five rows (1, 6, 11, 16, 21, then 1 again with
      // seed 0); the other columns stay in 0..8.
      position.standingsOrder[p][c] = i16(c == 0 ? 1 + (p * 5 + seed) % 25 : (p + c + seed) % 9);
    }
  }
  return position;
}

// The remainders hold the year in 1..4, the team in 0..8 and the level in 1..5 for any seed from 0
// up; seed 0 gives year 1, team 3 and level 3.
inline UserRecord sampleUser(int seed = 0) {
  UserRecord user;
  user.year = i16(1 + seed % 4);
  user.resumeFlag = 0;
  user.speedCount = i16(1234 + seed);
  user.userTeam = i16((3 + seed) % 9);
  user.level = i16(1 + (2 + seed) % 5);
  user.soundOn = -1;
  user.versionText = "2.62";
  // The last digit of the seed moves the day within 10..19, so the date stays a real one: seed 3
  // gives 04-13-1996.
  user.startDate = "04-1" + std::to_string(seed % 10) + "-1996";
  // The comma makes the name depend on correct quoting in the file.
  user.userName = "Jo, the Boss";
  return user;
}

}  // namespace kav::test
