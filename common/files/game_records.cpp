#include "common/files/game_records.h"

namespace kav {

// The World Cup's title is fixed in the programs, never read from a file; with it set here
// every fresh set of master statistics already names kind 5.
MasterStats::MasterStats() { venueNames[kKindWorldCup][0] = kWorldCupTitle; }

}  // namespace kav
