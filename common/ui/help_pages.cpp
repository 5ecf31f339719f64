// The help texts of every screen that waits for keys: one page each, a title and up to nine
// lines of at most 54 characters (the box's width).
#include "common/ui/help_pages.h"

namespace kav {

namespace {

using H = HelpScreen;

const std::array<HelpPage, kHelpScreenCount> kHelpPages = {{
    {H::AnyKey, "WAITING FOR A KEY",
     {"This screen waits while you read it.", "Press any key to go on."}},
    {H::PressC, "PRESS C TO CONTINUE",
     {"C goes on; every other key is ignored here."}},
    {H::NameEntry, "YOUR NAME",
     {"Type your name, at most 13 letters, then Enter.", "Backspace rubs out the last letter.", "",
      "A new name starts a new career and clears every", "statistic. With a career saved, Enter alone goes",
      "back to the saved position."}},
    {H::TeamChoice, "CHOOSE YOUR TEAM",
     {"Up and Down move the highlight to another team.", "Space takes the highlighted team as yours."}},
    {H::CareerMainMenu, "MAIN MENU",
     {"1  begins this year's tournament", "2  views or changes the squad", "3  this year's tournaments: who plays where",
      "4  the international table", "5  your team's batting and bowling averages", "6  your career page",
      "L  changes the level (5 is the hardest)", "S  turns the sound on or off",
      "Q  quits; the position is saved first"}},
    {H::SquadSelection, "SQUAD SELECTION",
     {"Up and Down move through the players of the group.", "S  selects the highlighted player",
      "D  drops him", "B  orders the list by bowling or by batting", "C  confirms the group once it holds the",
      "   number of players it asks for; the next group", "   of players follows."}},
    {H::CareerAverages, "AVERAGES",
     {"B  switches between batting and bowling", "R  switches between career and recent averages",
      "C  goes back to the main menu"}},
    {H::TournamentMenu, "TOURNAMENT MENU",
     {"Press the number of an item on the screen:", "1  plays your next match (or goes on)",
      "2  changes the team selection", "3  the fixtures, then the table, in turn",
      "4  the World Cup's fixtures and results", "5  this year's World Cup averages",
      "Other keys are ignored.", "Each finished match is kept: F9 and S stop, and the",
      "next start carries the tournament on from here."}},
    {H::TeamSelection, "TEAM SELECTION",
     {"Up and Down move the highlight through the squad.", "B  the highlighted player plays as a bowler",
      "W  he keeps wicket", "O  he plays, neither bowling nor keeping", "D  he is left out",
      "E  leaves with the team as it was", "C  confirms the team once it holds six bowlers,",
      "   one wicket keeper and four others"}},
    {H::WorldCupStatistics, "WORLD CUP STATISTICS",
     {"R  switches between all teams and your team", "C  goes back to the menu"}},
    {H::Toss, "THE TOSS",
     {"You have won the toss.", "B  your team bats first", "F  your team fields first"}},
    {H::BowlerPrompt, "CHOOSE THE BOWLER",
     {"1 to 6  the bowler of that number bowls the next", "        over; not the bowler of the last over,",
      "        nor one who has bowled his share", "B  shows the batting card",
      "F  changes the field placings", "S  changes the strategy (how much risk the", "   batsmen take)"}},
    {H::FieldPlacings, "FIELD PLACINGS",
     {"Up and Down choose a placing; the field shows it.", "Space keeps the highlighted placing."}},
    {H::Strategy, "STRATEGY",
     {"Up and Down choose how much risk the batsmen take.", "The level counts at once, for whichever side",
      "bats, until the innings ends. Auto leaves it to", "the batsmen.", "C  goes back to the game"}},
    {H::BatsmanPrompt, "NEW BATSMAN",
     {"Type the number of the next man in, then Enter:", "one who has not batted yet.",
      "B and Enter show the bowling card,", "S and Enter change the strategy."}},
    {H::ComputerBatsman, "NEW BATSMAN",
     {"C  goes on with the game", "B  shows the bowling card"}},
    {H::Delivery, "THE MATCH",
     {"S while the bowler runs in changes the strategy.", "", "When your team bats, R runs: each R buys one run",
      "and a run takes about twelve running steps. Run", "when the fielder is far from the ball. A batsman",
      "who has only just made his ground when the throw", "comes in is a close call.", "",
      "After a wicket, a boundary or a run, any key goes on."}},
    {H::InningsEnd, "END OF THE INNINGS",
     {"B  shows the bowling figures"}},
    {H::MatchResult, "THE RESULT",
     {"C  goes on", "G  shows the worm of the match, the next G its", "   Manhattan, any other key the result again"}},
    {H::TournamentQuit, "QUIT THE TOURNAMENT?",
     {"Y  ends the game and drops this tournament: its", "   matches so far are not kept, and it begins",
      "   again from its start.", "S  ends the game and keeps the tournament: the",
      "   next start (your name left empty) carries it on", "   at the match after the last one finished; a",
      "   match in progress starts again.", "Any other key goes back to the game."}},
}};

}  // namespace

const std::array<HelpPage, kHelpScreenCount>& helpPages() { return kHelpPages; }

const HelpPage& helpPageOf(HelpScreen screen) {
  const int i = static_cast<int>(screen);
  return kHelpPages[i >= 0 && i < kHelpScreenCount ? i : 0];
}

}  // namespace kav
