// The help texts of every screen that waits for keys: one page each, a title and up to nine
// lines of at most 54 characters (the box's width). A line that names a key its screen reads
// through the page (readKeyOf) is that key's row: the key, what it does, and the line.
#include "common/ui/help_pages.h"

namespace kav {

namespace {

using H = HelpScreen;
using A = KeyAction;

// The position of an entry is its key: helpPageOf indexes by the enum's value and does not compare
// the `screen` field, so H::Toss, value 10, has to be the eleventh entry. Text is drawn from
// column 14 to 67, which gives the 54 characters; putText cuts off the rest without notice. Rows
// start at screen row 8, so a ninth line lands on 16, the program's own line on 18 and the footer
// on 19. An empty string inside a page leaves a blank row. A page whose first row is braced needs
// the array's inner braces written out as well.
const std::array<HelpPage, kHelpScreenCount> kHelpPages = {{
    {H::AnyKey, "WAITING FOR A KEY",
     {"This screen waits while you read it.", "Press any key to go on."}},
    {H::PressC, "PRESS C TO CONTINUE",
     {{{"C", A::Continue, "C goes on; every other key is ignored here."}}}},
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
     {{{"B", A::SwitchView, "B  switches between batting and bowling"},
      {"R", A::SwitchSet, "R  switches between career and recent averages"},
      {"C", A::Back, "C  goes back to the main menu"}}}},
    {H::TournamentMenu, "TOURNAMENT MENU",
     {"Press the number of an item on the screen:", "1  plays your next match (or goes on)",
      "2  changes the team selection", "3  the fixtures, then the table, in turn",
      "4  the World Cup's fixtures and results", "5  this year's World Cup averages",
      "Other keys are ignored."}},
    {H::TeamSelection, "TEAM SELECTION",
     {"Up and Down move the highlight through the squad.", "B  the highlighted player plays as a bowler",
      "W  he keeps wicket", "O  he plays, neither bowling nor keeping", "D  he is left out",
      "E  leaves with the team as it was", "C  confirms the team once it holds six bowlers,",
      "   one wicket keeper and four others"}},
    {H::WorldCupStatistics, "WORLD CUP STATISTICS",
     {{{"R", A::SwitchSet, "R  switches between all teams and your team"}, {"C", A::Back, "C  goes back to the menu"}}}},
    {H::Toss, "THE TOSS",
     {"You have won the toss.", {"B", A::BatFirst, "B  your team bats first"},
      {"F", A::FieldFirst, "F  your team fields first"}}},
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
     {{{"C", A::Continue, "C  goes on with the game"}, {"B", A::ShowBowling, "B  shows the bowling card"}}}},
    {H::Delivery, "THE MATCH",
     {"S while the bowler runs in changes the strategy.",
      "R runs, when you bat: it is read from the shot until",
      "the throw is one step from the stumps, also after",
      "the commentary has replaced 'Press R To Run'.",
      "One R = one run, 12 running steps; another R at the",
      "crease for each more (4 at most); another key: stay.",
      "Throw in, batsman out of his ground: run out; in for",
      "1 step: out, 2: mostly out, 3: mostly in, 4+: safe.",
      "Practise with the coach: kavallo --nets."}},
    {H::InningsEnd, "END OF THE INNINGS",
     {{{"B", A::ShowBowling, "B  shows the bowling figures"}}}},
    {H::MatchResult, "THE RESULT",
     {{{"C", A::Continue, "C  goes on"}, {"G", A::ShowCharts, "G  shows the worm of the match, the next G its"},
      "   Manhattan, any other key the result again"}}},
    {H::QuitQuestion, "QUIT?",
     {"Y  quits at once. A tournament's matches so far", "   are not kept: the career goes on from its last",
      "   save, before this tournament. A friendly match", "   ends and keeps nothing.",
      "Any other key goes back to where you were."}},
    {H::CareerPage, "YOUR CAREER PAGE",
     {"The holders of every trophy, your record and the", "all-time records of one-day cricket:",
      "HTS  highest team score   LTS  lowest team score", "HS   highest score of one batsman",
      "BB   best bowling in an innings: most wickets,", "     then fewest runs",
      "Below, the nine captains ranked by their share of", "matches won, then by trophies.",
      "Any key goes back."}},
    {H::Tables, "FIXTURES AND TABLES",
     {"Who plays where this year, or a table of the", "teams: played, won, lost, drawn and points; a",
      "league table ranks equal points by run rate.", "The international table counts every match of",
      "the cycle: the last team before a World Cup misses", "it, and if that is yours, your career ends.",
      "Any key goes back."}},
    {H::WorldCupGrid, "WORLD CUP FIXTURES",
     {"Every match of the World Cup: the group matches", "week by week, the semi-finals and the final,",
      "with the results of those already played.", "Any key goes back to the tournament menu."}},
    {H::Results, "RESULTS",
     {"The results of the matches played without you:", "each side's total, its best batsmen and bowlers,",
      "and who won by how much.", "Any key goes on to the next screen."}},
    {H::Appeal, "AN APPEAL",
     {"The bowler appealed and the umpire said not out:", "the batsman stays and no run is scored.",
      "Any key goes on with the next ball."}},
    {H::DiskError, "A DISK ERROR",
     {"The game could not read or write a file: the", "screen names the file and what went wrong.",
      "Nothing of your career is lost by it: a save", "that failed is never taken for a saved one.",
      "Mend the cause (a full disk, a write-protected", "one, a missing file), then press a key: the",
      "game tries again or ends as the screen says."}},
    {H::Charts, "THE CHARTS",
     {"The worm: each side's runs over by over, a white", "mark at each wicket.",
      "The Manhattan: the runs of each over as bars, a", "white block for each wicket in it.",
      {"G", A::ShowCharts, "G  shows the other chart"},
      {kAnyOtherKey, A::Back, "Any other key goes back to the result."}}},
}};

}  // namespace

// Hands out the table itself, not a copy. It is constant and lives as long as the program, so
// references and pointers to its pages and rows stay good after the call. The titles are views of
// string literals and last just as long. Walking the array gives the pages by position, the same
// number that helpPageOf uses as its index.
const std::array<HelpPage, kHelpScreenCount>& helpPages() { return kHelpPages; }

// Finds a page by direct indexing, with no search, and gives a usable page for whatever number
// comes in. The F1 handler needs that: it casts the plain int from ScreenServices::helpScreen() to
// HelpScreen without checking it. The result is a reference into the constant table, so showHelp
// can hold it while it draws the box.
const HelpPage& helpPageOf(HelpScreen screen) {
  // HelpScreen has int as its fixed underlying type, so it can carry a number that matches none of
  // its names, and the cast back returns that number unchanged. The index is signed so that a
  // negative value can be recognised below.
  const int i = static_cast<int>(screen);
  // A number outside the table falls back to page 0, the "WAITING FOR A KEY" text: -1 and 31 both
  // give that page, while 10 gives the toss. The bound is the same constant that sizes the array,
  // so the test and the table cannot drift apart when screens are added. Whatever stands first in
  // the table is therefore also the fallback, and should stay a text that fits any wait.
  return kHelpPages[i >= 0 && i < kHelpScreenCount ? i : 0];
}

}  // namespace kav
