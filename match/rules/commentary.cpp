#include "match/rules/commentary.h"

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

constexpr int kLongShotSteps = 9;   // a flight of 9 steps or more is a long shot
constexpr int kMaxFlightStep = 15;  // a boundary's flight
constexpr int kShortStroke = 10;    // phrases 10..12
constexpr int kFourByes = 13;
constexpr int kSixes = 14;         // phrases 14..16
constexpr int kStrokeMiddle = kStrokePhraseBase;  // phrases 17..22, through the selection table
constexpr int kWhereItWent = 23;   // phrases 23..25
constexpr int kAppeal = 26;        // phrase 26, then the ending 27..29
constexpr int kVeryClose = 30;
constexpr int kRunOutChance = 31;
constexpr int kThrowFrom = 32;
constexpr int kHitsStumps = 33;
constexpr int kMissesStumps = 34;
constexpr int kBatsmanHome = 35;
constexpr int kDropped = 36;  // phrase 36; 37..52 the positions by direction index

const std::string& phrase(const MatchData& data, int number) {
  static const std::string none;
  if (number < 0 || number >= kPhraseCount) return none;
  return data.commentary[number];
}

int clampFlight(int flightStep) { return std::clamp(flightStep, 0, kMaxFlightStep); }

// Where a shot into the field went: 2 square or behind on the off side, 1 in front of the
// wicket, 0 behind square on the leg side.
int whereItWent(Real a) {
  if (a > 4.7f || a < 1.2f) return 2;
  if (a >= 1.2f && a <= 3.1f) return 1;
  return 0;
}

// Which of the three sixes: over the leg side (0), down the ground (1) or over the off side
// (2); the rules are applied in turn and the later ones win.
int whichSix(Real a) {
  int h = 1;
  if (a > 1.9f && a < 4.0f) h = 0;
  if (a > 0.7f && a < 2.1f) h = 1;
  if (a > 5.0f || a < 0.8f) h = 2;
  return h;
}

}  // namespace

int shotSector(Real shotAngle) {
  auto s = static_cast<int>(std::floor(shotAngle * 8.0f / 6.28f));
  return std::clamp(s, 0, 7);
}

int directionIndex(int flightStep, Real shotAngle) {
  return clampFlight(flightStep) / kLongShotSteps * 8 + shotSector(shotAngle) + 1;
}

std::string assembleCommentary(const MatchData& data, const CommentaryCall& call) {
  auto p = [&](int n) -> const std::string& { return phrase(data, n); };
  const int s = shotSector(call.shotAngle);
  const int g = directionIndex(call.flightStep, call.shotAngle);
  std::string line;
  switch (call.mode) {
    case CommentaryMode::FieldShot: {
      bool longShot = clampFlight(call.flightStep) >= kLongShotSteps;
      int selection = std::clamp(s + 8 * call.tableRow, 0, kPhrasePairCount - 1);
      int middle = data.phrasePairs[selection];
      line = call.striker + p(longShot ? s : kShortStroke + call.choiceOfThree) +
             p(kStrokeMiddle + middle) + p(kWhereItWent + whereItWent(call.shotAngle));
      break;
    }
    case CommentaryMode::AppealDenied: line = p(kAppeal) + p(kAppeal + 1 + call.choiceOfThree); break;
    case CommentaryMode::CloseRunOut:
      line = p(kVeryClose) + p(kThrowFrom) + p(kDropped + g) + p(kHitsStumps) + p(kBatsmanHome);
      break;
    case CommentaryMode::ThrowMisses:
      line = p(kRunOutChance) + p(kThrowFrom) + p(kDropped + g) + p(kMissesStumps) + p(kBatsmanHome);
      break;
    case CommentaryMode::DroppedCatch:
      line = p(kDropped) + p(kDropped + g) + " by " + call.fielder;
      break;
    case CommentaryMode::Six: line = call.striker + p(kSixes + whichSix(call.shotAngle)); break;
    case CommentaryMode::FourByes: line = call.striker + p(kFourByes); break;
  }
  return line;
}

void drawCommentaryChoices(CommentaryCall& call, const RandomDraw& random) {
  switch (call.mode) {
    case CommentaryMode::FieldShot:
      if (clampFlight(call.flightStep) < kLongShotSteps) call.choiceOfThree = static_cast<int>(std::floor(3.0f * random()));
      call.tableRow = static_cast<int>(std::floor(2.0f * random()));
      break;
    case CommentaryMode::AppealDenied:
      call.choiceOfThree = static_cast<int>(std::floor(3.0f * random()));
      break;
    default:
      break;
  }
}

int drawDroppingFielder(int catcher, int bowlerPlace, const RandomDraw& random) {
  constexpr int kKeeperPlace = 6;
  if (catcher == 1) return bowlerPlace;
  if (catcher == 2) return kKeeperPlace;
  for (;;) {
    const int f = static_cast<int>(std::floor(11.0f * random())) + 1;
    if (f != kKeeperPlace && f != bowlerPlace) return f;
  }
}

}  // namespace kav
