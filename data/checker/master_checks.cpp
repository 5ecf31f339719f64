// The master statistics: the record texts in their forms and in their order of merit (no
// tournament's record better than the all-time one), team ratings, captains, tournament titles,
// grounds and champions.
#include <set>

#include "common/files/data_files.h"
#include "data/checker/checks.h"
#include "data/checker/record_forms.h"

namespace kav::datacheck {

namespace {

const std::string kFile{kMasterStatsFile};

constexpr int kMinRating = 2;  // quick results land between 100 and 260 runs with ratings 2..5
constexpr int kMaxRating = 5;

// The comparison is exact, so a different case or an extra blank makes a name unknown. Both
// callers ask only once the team list has been read; with an unread list, good names would be
// reported as wrong.
bool isTeamName(const GameData& data, const std::string& name) {
  for (const TeamRecord& team : data.teams) {
    if (team.teamName == name) return true;
  }
  return false;
}

// One set of five records taken apart; a field stays empty when its text is not in its form.
struct Records {
  std::optional<TeamScore> highest;
  std::optional<TeamScore> lowest;
  std::optional<IndividualScore> individual;
  std::optional<int> bowlingWickets;
  // One bowling record is spread over two texts, the wickets in text 3 and the runs with the
  // bowler's name in text 4, so comparing it takes this field and the one above.
  std::optional<BowlingRest> bowlingRest;
};

// Takes the five texts in a fixed order: highest team score, lowest team score, individual score,
// bowling wickets, rest of the bowling. Each is parsed on its own, so a bad text is reported and
// leaves its field empty without stopping the others. `where` opens the reports, which lets the
// same code serve the all-time set and the set of each tournament kind.
Records readRecords(const GameData& data, const RecordTexts& texts, const std::string& where,
                    DataProblems& problems) {
  Records r;
  auto bad = [&](int i, const char* form) {
    report(problems, kFile, where + " record " + std::to_string(i),
           "\"" + texts[i] + "\" is not in the form " + form);
  };
  auto teamScore = [&](int i) {
    std::optional<TeamScore> score = parseTeamScore(texts[i]);
    if (!score) {
      bad(i, "\" 312 for 4 Australia\"");
    } else if (score->wickets > 10) {
      report(problems, kFile, where + " record " + std::to_string(i),
             "\"" + texts[i] + "\" has more than 10 wickets");
      // Ten wickets end an innings, so " 312 for 11 Australia" is dropped to keep it out of the
      // later comparisons. An unknown side, tested next, is reported but keeps its score, because
      // the runs can still be compared.
      score.reset();
    } else if (data.teamListRead && !isTeamName(data, score->side)) {
      report(problems, kFile, where + " record " + std::to_string(i),
             "\"" + texts[i] + "\" names a side that is not one of the nine teams");
    }
    return score;
  };
  r.highest = teamScore(0);
  r.lowest = teamScore(1);
  r.individual = parseIndividualScore(texts[2]);
  if (!r.individual) bad(2, "\" 177 not out M. Hollis\" or \" 148 C. Trotman\"");
  r.bowlingWickets = parseBowlingWickets(texts[3]);
  if (!r.bowlingWickets) {
    bad(3, "\" 7\"");
  } else if (*r.bowlingWickets > 10) {
    report(problems, kFile, where + " record 3",
           "best bowling of " + std::to_string(*r.bowlingWickets) + " wickets");
    // Emptied so that an impossible count, say 11, does not also make compareWithAllTime report a
    // better bowling.
    r.bowlingWickets.reset();
  }
  r.bowlingRest = parseBowlingRest(texts[4]);
  if (!r.bowlingRest) bad(4, "\" for 19 S. Gilani\"");
  // Needs both scores. Equal runs pass, and both scores stay in place for the comparison with the
  // all-time set.
  if (r.highest && r.lowest && r.lowest->runs > r.highest->runs) {
    report(problems, kFile, where + " records", "the lowest team score is above the highest");
  }
  return r;
}

// A tournament's record may equal the all-time one but not beat it.
void compareWithAllTime(const Records& all, const Records& kind, int k, DataProblems& problems) {
  const std::string where = "kind " + std::to_string(k) + " records";
  auto beats = [&](const std::string& what) {
    report(problems, kFile, where, "the " + what + " beats the all-time record");
  };
  // Both sides must be present, so a text already reported as malformed brings no second report
  // here. The test is strict: 312 against an all-time 312 passes, 313 is reported.
  if (all.highest && kind.highest && kind.highest->runs > all.highest->runs) beats("highest team score");
  // For the lowest score the smaller number is the better record, so the comparison is turned
  // round.
  if (all.lowest && kind.lowest && kind.lowest->runs < all.lowest->runs) beats("lowest team score");
  if (all.individual && kind.individual && kind.individual->score.runs > all.individual->score.runs) {
    beats("highest individual score");
  }
  // More wickets win, and fewer runs decide between equal wickets. Against an all-time 7 for 19,
  // both 8 for 40 and 7 for 18 are better, while 7 for 19 and 7 for 25 are not. All four fields
  // are required because wickets alone cannot settle a tie.
  if (all.bowlingWickets && kind.bowlingWickets && all.bowlingRest && kind.bowlingRest) {
    bool better =
        *kind.bowlingWickets > *all.bowlingWickets ||
        (*kind.bowlingWickets == *all.bowlingWickets && kind.bowlingRest->runs < all.bowlingRest->runs);
    if (better) beats("best bowling");
  }
}

void checkCaptains(const GameData& data, DataProblems& problems) {
  for (int t = 0; t < kTeamCount; ++t) {
    const TeamRecord& team = data.teams[t];
    const std::string where = "team " + std::to_string(t) + " (" + team.teamName + ")";
    if (team.teamRating < kMinRating || team.teamRating > kMaxRating) {
      report(problems, kFile, where, "TeamRating " + std::to_string(team.teamRating) + " is outside 2..5");
    }
    checkText(problems, kFile, where + " captain", team.captainName, kRoom.captainName,
              "in the career page's table of captains");
    const CaptainRecord& c = team.captainRecord;
    bool negative = false;
    for (Int16 v : c) negative = negative || v < 0;
    // The order of size is tested only when no count is negative. It requires c[3] <= c[4] <=
    // c[0]: World Cups 1, tournaments 3 and matches 12 pass, while 4, 3 and 12 are reported.
    if (negative) {
      report(problems, kFile, where, "a CaptainRecord count below 0");
    } else if (c[3] > c[4] || c[4] > c[0]) {
      report(problems, kFile, where,
             "CaptainRecord: World Cups " + std::to_string(c[3]) + ", tournaments " + std::to_string(c[4]) +
                 " and matches won " + std::to_string(c[0]) + " are not in that order of size");
    }
  }
}

void checkVenuesAndHistory(const GameData& data, DataProblems& problems) {
  for (int k = 0; k < kKindCount; ++k) {
    const std::string where = "kind " + std::to_string(k);
    // Only the first kVenueKindCount kinds have a title and grounds to check; the champions
    // further down are checked for every kind.
    if (k < kVenueKindCount) {
      const auto& names = data.master.venueNames[k];
      checkText(problems, kFile, where + " title", names[0], kRoom.tournamentTitle,
                "in the menu's title strip");
      // A new set for each kind, so a ground may serve two tournaments but not appear twice in
      // one.
      std::set<std::string> grounds;
      // Slot 0 of the names holds the title, so the grounds start at 1.
      for (int v = 1; v <= kGroundCount; ++v) {
        const std::string ground = where + " ground " + std::to_string(v);
        checkText(problems, kFile, ground, names[v], kRoom.groundName,
                  "after the overs on the year's fixture list");
        if (!grounds.insert(names[v]).second) report(problems, kFile, ground, "the same ground twice");
      }
    }
    if (data.teamListRead && !isTeamName(data, data.master.holderName[k])) {
      report(problems, kFile, where + " champions",
             "\"" + data.master.holderName[k] + "\" is not one of the nine teams");
    }
  }
}

}  // namespace

void checkMasterStats(const GameData& data, DataProblems& problems) {
  if (!data.masterRead) return;
  // Read once before the loop, so a bad all-time text is reported once and not again for each
  // kind.
  Records all = readRecords(data, data.master.allTimeRecords, "all-time", problems);
  for (int k = 0; k < kKindCount; ++k) {
    Records kind = readRecords(data, data.master.kindRecords[k], "kind " + std::to_string(k), problems);
    compareWithAllTime(all, kind, k, problems);
  }
  checkCaptains(data, problems);
  checkVenuesAndHistory(data, problems);
}

}  // namespace kav::datacheck
