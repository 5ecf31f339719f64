// Fitness and form of the user's players after a match of the user's team: bowling and batting
// tire them, a good spell or innings lifts their form, and everyone then recovers a little.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tournament/rules/squad_condition.h"

namespace kav {

namespace {

constexpr Int16 kLowest = 1;
constexpr Int16 kHighest = 20;

}  // namespace

void updateCondition(Squad& squad, const TeamSheets& sides, const MatchState& match, int userTeam,
                     const RandomDraw& random) {
  const auto team = static_cast<std::size_t>(userTeam);
  const auto& sheet = sides.teamSheet[team];
  auto player = [&](int place) -> PlayerRecord* {
    const Int16 q = sheet[place];
    if (q < 1 || q > kSquadSize) return nullptr;
    return &squad[q];
  };

  // Bowling: a third of a point of fitness for every over; a spell of more than three overs
  // moves the form by half a point a wicket, less one and a half.
  for (int slot : kBowlingSlotOrder) {
    PlayerRecord* q = player(placeOfSlot(slot));
    if (!q) continue;
    const auto& figures = match.bowlerFigures[team][slot];
    const Real overs = static_cast<Real>(figures[kFigureOvers]);
    const Real wickets = static_cast<Real>(figures[kFigureWickets]);
    q->fitness = toInt16(static_cast<Real>(q->fitness) - overs / 3.0f);
    if (figures[kFigureOvers] > 3) q->form = toInt16(static_cast<Real>(q->form) + wickets / 2.0f - 1.5f);
  }

  // Batting: everyone on the sheet loses a point; an innings costs more the longer it was. A
  // good batsman who was out after 20 or more gains two points of form.
  for (int place = 1; place <= kElevenSize; ++place) {
    PlayerRecord* q = player(place);
    if (!q) continue;
    const auto pi = static_cast<std::size_t>(place);
    q->fitness = static_cast<Int16>(q->fitness - 1);
    const std::string& howOut = match.howOut[team][pi];
    const bool batted = !howOut.empty() || !match.bowledBy[team][pi].empty();
    if (!batted) continue;
    const Int16 runs = match.batsmanRuns[team][pi];
    q->fitness = toInt16(static_cast<Real>(q->fitness) - std::sqrt(static_cast<Real>(std::max<Int16>(runs, 0))) / 2.0f - 2.0f);
    Int16 formBonus = 0;
    if (howOut != "not out" && q->batting > 11) formBonus = runs < 20 ? 0 : 2;
    q->form = static_cast<Int16>(q->form + formBonus);
  }

  // Recovery of the whole squad before the limits apply.
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& q = squad[p];
    q.fitness = toInt16(static_cast<Real>(q.fitness) + random() * 2.0f + 2.0f);
    q.fitness = std::clamp(q.fitness, kLowest, kHighest);
    q.form = std::clamp(q.form, kLowest, kHighest);
  }
}

}  // namespace kav
