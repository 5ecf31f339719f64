#pragma once
// The exact forms of the game's score texts, taken apart into their numbers and names:
// a highest-score text (" 87 " or " 87 not out "), a team score (" 312 for 4 Australia"), an
// individual score (a highest-score text and the batsman's name), the best-bowling wickets
// (" 7") and the rest of a best bowling (" for 19 S. Gilani").
#include <optional>
#include <string>
#include <string_view>

namespace kav::datacheck {

struct HighScore {
  int runs = 0;
  bool notOut = false;
};

struct TeamScore {
  int runs = 0;
  int wickets = 0;
  std::string side;
};

struct IndividualScore {
  HighScore score;
  std::string batsman;
};

struct BowlingRest {
  int runs = 0;
  std::string bowler;
};

// Each gives nothing when the text is not exactly in its form (numbers without leading zeros,
// single blanks where the form has them, a name that is not empty and not blank at either end).
std::optional<HighScore> parseHighScore(std::string_view text);
std::optional<TeamScore> parseTeamScore(std::string_view text);
std::optional<IndividualScore> parseIndividualScore(std::string_view text);
std::optional<int> parseBowlingWickets(std::string_view text);
std::optional<BowlingRest> parseBowlingRest(std::string_view text);

}  // namespace kav::datacheck
