#pragma once
// The pieces of the user's match that its procedures share: the head-to-head screen and toss,
// both innings, the ball's flight, the booking of a dismissal, the computer's bowling change,
// and whether the user's team bats in the innings being played.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

// The head-to-head screen over the tournament menu, the toss and the toss winner's choice.
// Leaves sideA as the side to bat first; fills the teams' head-to-head sums.
void showHeadToHeadAndToss(ScreenServices& s, UserMatch& game, const RandomDraw& random);

// Both innings of the user's match, the cards after each and the result line.
void playUserInnings(ScreenServices& s, UserMatch& game, const RandomDraw& random);

// The practice innings: the user's side (sideA) bats its overs against sideB exactly as in a
// match, the context's coach watching every ball; the cards at the end, then the coach's summary
// until C.
void playPracticeInnings(ScreenServices& s, UserMatch& game, const RandomDraw& random);

// The ball's flight from the striker's end: a boundary, or a shot into the field that a
// fielder may stop, catch or drop (the path is kept from the first flight on the replay pass).
enum class FlightMode { Boundary, Field };
void flyBall(ScreenServices& s, UserMatch& game, const RandomDraw& random, FlightMode mode);

// Books the dismissal of `innings.dismissed` and shows it on row 24.
enum class DismissalKind { BowledOrLbw, Caught, RunOut };
void recordDismissal(ScreenServices& s, UserMatch& game, const RandomDraw& random, DismissalKind kind);

// The computer's bowler for the next over while the user bats: 1, 2, 3, 4, 5, 7, 1 ...
void computerChangesBowler(UserMatch& game);

// Whether the user's team is batting in the innings being played.
inline bool userBats(const UserMatch& game) { return game.innings().battingSide == game.userTeam(); }

}  // namespace kav
