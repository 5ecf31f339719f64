#pragma once
// The records of the year-1 quick results (the tournaments the career menu decides at once, South
// Africa and Australia): the result only, each in the order it was decided.
#include <vector>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "match/rules/match_record.h"

namespace kav {

std::vector<MatchRecord> yearOneRecords(const CareerState& state, const YearOneResults& results);

}  // namespace kav
