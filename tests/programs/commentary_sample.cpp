// commentary_sample [kavmatch.dat]: prints commentary lines as the match assembles them from the
// match data, for every mode and a few directions each, with the names of two elevens.
#include <cstdio>
#include <string>

#include "common/files/data_files.h"
#include "match/rules/commentary.h"

namespace {

using kav::CommentaryCall;
using kav::CommentaryMode;

// The switch has no default, so a compiler that checks enum switches can point out a mode added
// later without a label. The empty text after it covers a value outside the enumerators.
const char* modeName(CommentaryMode mode) {
  switch (mode) {
    case CommentaryMode::FieldShot: return "shot into the field";
    case CommentaryMode::AppealDenied: return "appeal turned down";
    case CommentaryMode::CloseRunOut: return "close run-out call";
    case CommentaryMode::ThrowMisses: return "throw misses";
    case CommentaryMode::DroppedCatch: return "dropped catch";
    case CommentaryMode::Six: return "six";
    case CommentaryMode::FourByes: return "four byes";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : "kavmatch.dat";
  kav::MatchData match;
  kav::Teams teams{};
  // The data must load before anything is looked up in it. A failed load reports to stderr and
  // returns 1, so stdout holds nothing but commentary lines.
  if (kav::FileError e = kav::loadMatchData(match, teams, file)) {
    std::fprintf(stderr, "commentary_sample: %s\n", e.message().c_str());
    return 1;
  }
  // Teams count from 0 but places in an eleven from 1: the last row of the table uses striker 11,
  // so element 11 must exist.
  const auto& batting = teams[0].eleven;   // the first team bats
  const auto& fielding = teams[7].eleven;  // the eighth fields

  // Shots: angle (radians, counter-clockwise from the right), flight steps, the two draws.
  struct Shot {
    CommentaryMode mode;
    float angle;
    int flight;
    // Fixed here instead of drawn at random, so a row always asks for the same line.
    int choice;
    int row;
    int striker;  // place in the batting eleven
    int fielder;  // place in the fielding eleven (mode 4)
  };
  // The field shots go once round the circle, from 0.3 to 6.0 radians, with short and long flights
  // in turn (4, 12, 6, 15 and so on). The denied appeals differ only in choice, 0 to 2, and the
  // dropped catches also change the fielder.
  const Shot shots[] = {
      {CommentaryMode::FieldShot, 0.3f, 4, 0, 0, 1, 1},
      {CommentaryMode::FieldShot, 1.0f, 12, 0, 1, 2, 1},
      {CommentaryMode::FieldShot, 1.9f, 6, 1, 0, 3, 1},
      {CommentaryMode::FieldShot, 2.6f, 15, 0, 0, 4, 1},
      {CommentaryMode::FieldShot, 3.5f, 3, 2, 1, 5, 1},
      {CommentaryMode::FieldShot, 4.2f, 10, 0, 1, 6, 1},
      {CommentaryMode::FieldShot, 5.2f, 2, 1, 1, 7, 1},
      {CommentaryMode::FieldShot, 6.0f, 14, 0, 0, 8, 1},
      {CommentaryMode::AppealDenied, 0, 0, 0, 0, 1, 1},
      {CommentaryMode::AppealDenied, 0, 0, 1, 0, 1, 1},
      {CommentaryMode::AppealDenied, 0, 0, 2, 0, 1, 1},
      {CommentaryMode::CloseRunOut, 0.5f, 5, 0, 0, 1, 1},
      {CommentaryMode::CloseRunOut, 2.2f, 11, 0, 0, 1, 1},
      {CommentaryMode::CloseRunOut, 5.9f, 13, 0, 0, 1, 1},
      {CommentaryMode::ThrowMisses, 1.3f, 7, 0, 0, 1, 1},
      {CommentaryMode::ThrowMisses, 3.3f, 10, 0, 0, 1, 1},
      {CommentaryMode::ThrowMisses, 4.9f, 2, 0, 0, 1, 1},
      {CommentaryMode::DroppedCatch, 5.0f, 4, 0, 0, 1, 1},
      {CommentaryMode::DroppedCatch, 1.2f, 12, 0, 0, 1, 9},
      {CommentaryMode::DroppedCatch, 4.4f, 9, 0, 0, 1, 4},
      {CommentaryMode::Six, 0.4f, 15, 0, 0, 2, 1},
      {CommentaryMode::Six, 1.6f, 15, 0, 0, 3, 1},
      {CommentaryMode::Six, 3.0f, 15, 0, 0, 4, 1},
      {CommentaryMode::FourByes, 0, 0, 0, 0, 11, 1},
  };
  for (const Shot& shot : shots) {
    // Filled by position: flight, choice and row are all int, so a swapped pair could compile
    // unnoticed and pick another line.
    CommentaryCall call{shot.mode,
                        batting[shot.striker].name,
                        fielding[shot.fielder].name,
                        shot.angle,
                        shot.flight,
                        shot.choice,
                        shot.row};
    std::string line = kav::assembleCommentary(match, call);
    // directionIndex takes the flight before the angle, the reverse of the call above; implicit
    // conversion could hide a mix-up.
    std::printf("mode %d %-20s angle %.1f flight %2d g %2d | %s\n", static_cast<int>(shot.mode),
                modeName(shot.mode), static_cast<double>(shot.angle), shot.flight,
                kav::directionIndex(shot.flight, shot.angle), line.c_str());
  }
  return 0;
}
