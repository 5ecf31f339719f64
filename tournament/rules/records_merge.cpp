// The user's records of the kind just played merged into the all-time records.
#include <cctype>
#include <string>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

enum RecordRow : std::size_t {
  kHighestTeamScore = 0,
  kLowestTeamScore = 1,
  kHighestScore = 2,
  kBestBowlingWickets = 3,
  kBestBowlingText = 4,
};

// The number at the start of a text after any blanks, 0 when it starts with none.
double leadingValue(const std::string& text, std::size_t from = 0) {
  std::size_t i = from;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
    }
  }
  return sign * value;
}

// The runs of a best-bowling text " for 19 S. Gilani": the number after " for".
double runsConceded(const std::string& text) {
  const std::size_t at = text.find(" for");
  return at == std::string::npos ? 0 : leadingValue(text, at + 4);
}

// A record text of fewer than four characters has not been set.
bool isSet(const std::string& text) { return text.size() > 3; }

}  // namespace

void mergeRecords(TournamentState& t) {
  const RecordTexts& kind = t.recordsTable[kRecentRecords][t.tournamentKind];
  RecordTexts& allTime = t.save.master.allTimeRecords;
  const auto value = [](const std::string& text) { return leadingValue(text); };

  // A kind's record that was never set (the user's team did not bat or bowl in it) replaces
  // nothing: its value 0 would otherwise beat every real lowest total.
  if (isSet(kind[kLowestTeamScore]) &&
      (!isSet(allTime[kLowestTeamScore]) || value(allTime[kLowestTeamScore]) > value(kind[kLowestTeamScore]))) {
    allTime[kLowestTeamScore] = kind[kLowestTeamScore];
  }
  for (RecordRow row : {kHighestTeamScore, kHighestScore}) {
    if (isSet(kind[row]) && value(allTime[row]) < value(kind[row])) allTime[row] = kind[row];
  }
  if (isSet(kind[kBestBowlingText])) {
    const double wickets = value(allTime[kBestBowlingWickets]);
    const double kindWickets = value(kind[kBestBowlingWickets]);
    if (wickets < kindWickets ||
        (wickets == kindWickets && runsConceded(allTime[kBestBowlingText]) > runsConceded(kind[kBestBowlingText]))) {
      allTime[kBestBowlingWickets] = kind[kBestBowlingWickets];
      allTime[kBestBowlingText] = kind[kBestBowlingText];
    }
  }
}

}  // namespace kav
