// Menu item 2, the team-selection screen: the 16 players of the squad list with their
// condition; the user gives each a role (bowler, wicket keeper, other player, dropped) and
// confirms an eleven of six bowlers, one keeper and four others, or leaves without changes.
#include "tournament/team_selection.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "tournament/rules/statistics_ranking.h"
#include "tournament/team_selection_rows.h"

namespace kav {

namespace {

// Rows count from 1, matching the role arrays, which have one slot more than the list. The same
// number indexes the role and the squad list.
constexpr int kFirstRow = 1;
constexpr int kLastRow = kSquadListSize;
// The three counts add up to eleven, so with 16 players listed a complete team leaves five in the
// dropped role.
constexpr int kBowlersNeeded = 6;
constexpr int kKeepersNeeded = 1;
constexpr int kOthersNeeded = 4;
constexpr int kLastNonKeeper = 22;  // players 23..25 are the squad's wicket keepers

// The text at a column, then blanks up to (not including) the column where the next field
// begins.
void printField(ScreenServices& s, int row, int column, int nextColumn, const std::string& text) {
  // The padding wipes what a longer earlier text left in the field: "57" at column 46 with the
  // next field at 52 gets four blanks. A text wider than the field is not cut. `nextColumn` must
  // not be below `column`, since a negative width would turn into a huge unsigned one.
  std::string field = text;
  const auto width = static_cast<std::size_t>(nextColumn - column);
  if (field.size() < width) field.append(width - field.size(), ' ');
  printAt(s, row, column, field);
}

// The statistics lie in one flat array, block after block; `j` counts within the block of the
// period since the last World Cup.
Real recentStat(const PlayerRecord& player, int j) {
  return player.playerStats[kRecentBlock * kStatsPerBlock + j];
}

void drawDetails(ScreenServices& s, const PlayerRecord& player) {
  s.setColor(kCyan);
  printField(s, 5, 54, 79, player.name);
  printField(s, 6, 54, 79, player.countyClub);
  printField(s, 7, 54, 79, player.description);

  // Batting since the last World Cup: runs, the average once he has been out, the highest score.
  const std::string& highScore = player.highScoreText[kRecentBlock];
  printField(s, 9, 46, 52, formatNumber(recentStat(player, 2)));
  printField(s, 9, 61, 67, recentStat(player, 1) > 0 ? formatUsing("###.#", {recentStat(player, 2) / recentStat(player, 1)}) : "");
  // The text holds more than the number: above five characters it stands for a not-out score, so
  // the number is taken from its front and the mark added separately.
  printField(s, 9, 70, 79, formatNumber(leadingTextValue(highScore)) + (highScore.size() > 5 ? "n.o" : ""));

  // A player without bowling gets the whole line blanked, labels included, as the player shown
  // before may have been a bowler.
  if (player.bowling == 0) {
    printField(s, 10, 41, 79, "");
    return;
  }
  s.setColor(kRed);
  // The blanks between the labels also erase the previous bowler's figures, so this line has to be
  // printed before the new ones.
  printAt(s, 10, 41, "Wkts:      Average:       BB:       ");
  // While this figure is zero the labels stand alone. Past it, wickets can still be zero, so the
  // average has its own test: 180 runs for 8 wickets give 22.5.
  if (recentStat(player, 4) > 0) {
    s.setColor(kCyan);
    const Real wickets = recentStat(player, 6);
    printAt(s, 10, 46, formatNumber(wickets));
    if (wickets > 0) printAt(s, 10, 61, formatUsing("###.#", {recentStat(player, 5) / wickets}));
    printAt(s, 10, 70, formatNumber(recentStat(player, 8)) + "/" + formatNumber(recentStat(player, 9)));
  }
}

Int16 playerAt(const SaveSetContents& save, int row) { return save.position.squadList[row]; }

// Returns a pointer into the save set's squad, or null when the list entry is not a player number
// from 1 to `kSquadSize`. Callers must test it before use.
const PlayerRecord* squadPlayer(const SaveSetContents& save, int row) {
  const Int16 p = playerAt(save, row);
  if (p < 1 || p > kSquadSize) return nullptr;
  return &save.squad[p];
}

// Draws only the parts that stay the same while the screen is open. It clears the boxes first, so
// the player rows and the details have to be drawn after it.
void drawScreen(ScreenServices& s, const SaveSetContents& save, int userTeam) {
  s.fillBox(11, 51, 309, 324, 0);
  s.fillBox(311, 146, 629, 324, 0);
  s.fillBox(311, 51, 629, 144, 0);
  s.setColor(kWhite, kBlack);
  printAt(s, 3, 3, teamNameOf(save.teams, userTeam) + "'s Team Selection");
  printAt(s, 3, 41, "Highlighted Player's Details");
  printAt(s, 6, 3, "Player     Fit Bat Bowl Form Overall");
  printAt(s, 17, 41, "Press either 'B','W','O','D'or'C':");
  s.setColor(kRed);
  printAt(s, 5, 41, "Player Name:");
  printAt(s, 6, 41, "County Club:");
  printAt(s, 7, 41, "Description:");
  printAt(s, 9, 41, "Runs:      Average:       HS:");
  printAt(s, 23, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::Confirm));
  s.setColor(kCyan);
  printAt(s, 14, 44, wordsOf(HelpScreen::TeamSelection, KeyAction::MoveHighlight, 0));
  printAt(s, 15, 44, wordsOf(HelpScreen::TeamSelection, KeyAction::MoveHighlight, 1));
  // The line of each role is printed in the colour its players' rows take, so these lines serve as
  // the key to the list as well.
  printAt(s, 18, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::PlayAsBowler));
  s.setColor(kGreen);
  printAt(s, 8, 41, "Records since last" + save.master.venueNames[kKindWorldCup][0]);
  printAt(s, 19, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::KeepWicket));
  s.setColor(kMagenta);
  printAt(s, 20, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::PlayAsOther));
  s.setColor(kLightGrey);
  printAt(s, 21, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::Drop));
  s.setColor(kBrown);
  printAt(s, 22, 41, wordsOf(HelpScreen::TeamSelection, KeyAction::Back));
  s.setColor(kLightMagenta);
  printAt(s, 12, 46, "T O   C H A N G E   T E A M");
}

// The counts must match exactly; a total of eleven is not enough. Seven bowlers, one keeper and
// three others are refused. Dropped players are not counted.
bool compositionComplete(const TeamSelectionList& selection) {
  int bowlers = 0;
  int keepers = 0;
  int others = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    switch (selection.role[row]) {
      case kRoleBowler: ++bowlers; break;
      case kRoleWicketKeeper: ++keepers; break;
      case kRoleOther: ++others; break;
      default: break;
    }
  }
  return bowlers == kBowlersNeeded && keepers == kKeepersNeeded && others == kOthersNeeded;
}

}  // namespace

// Draws one list row and, when `details` is set, the panel on the right. A row without a valid
// player is skipped and leaves the screen as it was.
void drawPlayerRow(ScreenServices& s, const TeamSelectionList& selection, const SaveSetContents& save, int row,
                   bool highlighted, bool details) {
  const PlayerRecord* player = squadPlayer(save, row);
  if (!player) return;
  const int screenRow = row + 6;
  // The role value is itself the colour, and adding 8 gives the brighter shade that marks the
  // highlight. Changing a role constant therefore changes the display too.
  s.setColor(selection.role[row] + (highlighted ? 8 : 0));
  printAt(s, screenRow, 3, player->name);
  printAt(s, screenRow, 14, formatUsing("###", {static_cast<double>(player->fitness)}));
  printAt(s, screenRow, 18, formatUsing("###", {static_cast<double>(player->batting)}));
  printAt(s, screenRow, 22, formatUsing("###", {static_cast<double>(player->bowling)}));
  printAt(s, screenRow, 26, " " + formatUsing("###", {static_cast<double>(player->form)}));
  // The mean of the four ratings, rounded with halves going up: 70, 60, 55 and 65 add up to 250,
  // the mean is 62.5 and the row shows 63.
  const int overall =
      static_cast<int>(std::floor(0.5 + (player->fitness + player->batting + player->bowling + player->form) / 4.0));
  printAt(s, screenRow, 33, formatUsing("###", {static_cast<double>(overall)}));
  if (details) drawDetails(s, *player);
}

// Moves the highlight by `delta` and wraps at both ends: from row 1 a step of -1 gives 0, which
// becomes the last row. A delta of 0 redraws the current row in place, which works because the
// highlighted drawing comes after the plain one.
void moveTeamSelectionHighlight(ScreenServices& s, TeamSelectionList& selection, const SaveSetContents& save, int delta) {
  int next = selection.listRow + delta;
  if (next < selection.listFirst) next = selection.listLast;
  if (next > selection.listLast) next = selection.listFirst;
  drawPlayerRow(s, selection, save, selection.listRow, false, false);
  selection.listRow = next;
  drawPlayerRow(s, selection, save, selection.listRow, true, true);
}

namespace {

// The highlighted row redrawn in its new role, with the arrow traps off meanwhile as for a move.
void redrawHighlightedPlayer(ScreenServices& s, TeamSelectionList& selection, const SaveSetContents& save) {
  // With the events off, an arrow key cannot start another move while the row is being redrawn.
  setArrowKeyEvents(s, false);
  moveTeamSelectionHighlight(s, selection, save, 0);
  setArrowKeyEvents(s, true);
}

}  // namespace

// Roles are changed directly in `selection` as keys are pressed, so confirming only has to leave
// the loop. The list bounds are set before the first key is read, since the highlight's movement
// wraps on them.
void showTeamSelection(ScreenServices& s, TeamSelectionList& selection, const SaveSetContents& save, int userTeam) {
  selection.listKind = kListTeamSelection;
  selection.listFirst = kFirstRow;
  selection.listLast = kLastRow;
  selection.listRow = kFirstRow;
  drawScreen(s, save, userTeam);
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    drawPlayerRow(s, selection, save, row, false, false);
    // The copy is made once, on entry, so Back undoes every role change made during this visit,
    // not just the last.
    selection.roleBackup[row] = selection.role[row];
  }
  drawPlayerRow(s, selection, save, selection.listRow, true, true);
  HelpScope help(s, HelpScreen::TeamSelection);

  for (;;) {
    const KeyAction action = readKeyOf(s, HelpScreen::TeamSelection);
    // The row is taken after the key has arrived, because the highlight may have moved during the
    // wait.
    const auto row = static_cast<std::size_t>(selection.listRow);
    const Int16 p = playerAt(save, selection.listRow);
    const PlayerRecord* player = squadPlayer(save, selection.listRow);
    if (action == KeyAction::Back) {
      selection.role = selection.roleBackup;
      break;
    }
    if (action == KeyAction::Confirm) {
      // An incomplete team is not accepted: the key has no effect and the screen waits for the
      // next one.
      if (compositionComplete(selection)) break;
      continue;
    }
    // A role the player cannot take changes nothing: B for a player who does not bowl, W for
    // one who is not among the keepers.
    if (action == KeyAction::PlayAsBowler && player && player->bowling > 0) selection.role[row] = kRoleBowler;
    if (action == KeyAction::KeepWicket && p > kLastNonKeeper) selection.role[row] = kRoleWicketKeeper;
    // These two roles have no condition, and no role is limited in number here. The team may be
    // out of balance between keys; the counts matter only on confirming.
    if (action == KeyAction::PlayAsOther) selection.role[row] = kRoleOther;
    if (action == KeyAction::Drop) selection.role[row] = kRoleDropped;
    redrawHighlightedPlayer(s, selection, save);
  }
}

}  // namespace kav
