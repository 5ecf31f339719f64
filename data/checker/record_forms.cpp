/*
 * Takes score texts apart from front to back. Each parser works on its own copy of the view, and
 * the small take helpers cut off what they recognise, so the order of the calls is the form
 * itself. The first piece that does not fit ends the parse with nothing. A parser finishes either
 * with a name, which uses up the rest, or with a test that nothing is left.
 */
#include "data/checker/record_forms.h"

#include <cctype>

namespace kav::datacheck {

namespace {

constexpr std::string_view kNotOut = "not out ";

// The cast is needed because std::isdigit is undefined for negative values, which a plain char can
// hold.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Takes a number at the front of `text`: digits without a leading zero (0 itself allowed),
// not more than four of them.
std::optional<int> takeNumber(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  // The whole run of digits is counted first, so "12345" is refused, not cut to 1234, and "07"
  // fails while "0" passes. Four digits at most also keep the value within an int. A refusal
  // leaves `text` unchanged.
  if (n == 0 || n > 4 || (n > 1 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(n);
  return value;
}

bool takeLiteral(std::string_view& text, std::string_view literal) {
  // substr stops at the end of the text, so a text shorter than the literal simply compares
  // unequal.
  if (text.substr(0, literal.size()) != literal) return false;
  text.remove_prefix(literal.size());
  return true;
}

// A name: what is left, not empty, no blank at either end.
std::optional<std::string> takeName(std::string_view text) {
  // The empty test must come first, since front and back need a character. Blanks inside the name
  // are allowed, as in "S. Gilani".
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return std::nullopt;
  return std::string(text);
}

}  // namespace

std::optional<HighScore> parseHighScore(std::string_view text) {
  if (!takeLiteral(text, " ")) return std::nullopt;
  std::optional<int> runs = takeNumber(text);
  if (!runs || !takeLiteral(text, " ")) return std::nullopt;
  bool notOut = takeLiteral(text, kNotOut);
  // With " 87 not out" the final blank is missing, so kNotOut is not taken and the leftover text
  // is refused here.
  if (!text.empty()) return std::nullopt;
  return HighScore{*runs, notOut};
}

std::optional<TeamScore> parseTeamScore(std::string_view text) {
  if (!takeLiteral(text, " ")) return std::nullopt;
  std::optional<int> runs = takeNumber(text);
  if (!runs || !takeLiteral(text, " for ")) return std::nullopt;
  std::optional<int> wickets = takeNumber(text);
  if (!wickets || !takeLiteral(text, " ")) return std::nullopt;
  std::optional<std::string> side = takeName(text);
  if (!side) return std::nullopt;
  return TeamScore{*runs, *wickets, *side};
}

std::optional<IndividualScore> parseIndividualScore(std::string_view text) {
  if (!takeLiteral(text, " ")) return std::nullopt;
  std::optional<int> runs = takeNumber(text);
  if (!runs || !takeLiteral(text, " ")) return std::nullopt;
  bool notOut = takeLiteral(text, kNotOut);
  std::optional<std::string> batsman = takeName(text);
  if (!batsman) return std::nullopt;
  return IndividualScore{HighScore{*runs, notOut}, *batsman};
}

std::optional<int> parseBowlingWickets(std::string_view text) {
  if (!takeLiteral(text, " ")) return std::nullopt;
  std::optional<int> wickets = takeNumber(text);
  if (!wickets || !text.empty()) return std::nullopt;
  return wickets;
}

std::optional<BowlingRest> parseBowlingRest(std::string_view text) {
  if (!takeLiteral(text, " for ")) return std::nullopt;
  std::optional<int> runs = takeNumber(text);
  if (!runs || !takeLiteral(text, " ")) return std::nullopt;
  std::optional<std::string> bowler = takeName(text);
  if (!bowler) return std::nullopt;
  return BowlingRest{*runs, *bowler};
}

}  // namespace kav::datacheck
