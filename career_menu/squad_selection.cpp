// Menu item 2, SELECT YOUR SQUAD FOR THE NEXT TOURNAMENT: the players of each category listed
// by their international batting or bowling average beside their domestic averages; the user
// moves the highlight with the arrow keys, drops and selects players, and confirms the category
// once its quota is met exactly.
#include "career_menu/squad_selection.h"

#include <string>

#include "career_menu/box_text.h"
#include "career_menu/rules/player_order.h"
#include "career_menu/rules/squad_categories.h"
#include "career_menu/rules/squad_list.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// The user settles the squad one category at a time, and the marks on the players are the result.
// selectCategory sets the range of list positions, showList fills column 0 of the standings order
// with player numbers for that range, and drawing and key handling then find players through that
// column. The highlighted position lives in the career state because moveCursor changes it from
// the arrow-key events while selectCategory waits for a key. When all categories have been
// confirmed, the marks are turned into the squad list.
constexpr int kFirstListRow = 11;
// Rows 11 to 18 hold eight players, the size of the largest categories (1 to 8 and 15 to 22).
constexpr int kLastListRow = 18;

Int16 listedPlayer(const CareerState& state, int position) {
  return state.position().standingsOrder[position][0];
}

// Returns null when the entry is no player number, such as the 0 chooseNextPlayer gives when
// nobody is left. Otherwise the pointer leads into the save set itself, so a mark changed through
// it is kept.
PlayerRecord* playerAt(CareerState& state, int position) {
  int p = listedPlayer(state, position);
  if (p < 1 || p > kSquadSize) return nullptr;
  return &state.save.squad[p];
}

// Blanks between the bars of one list row, in the current colours.
void clearBetweenBars(ScreenServices& s, int row) {
  // The three spans cover columns 3 to 15, 17 to 46 and 48 to 78, leaving the bars at 2, 16, 47
  // and 79 untouched.
  s.locate(row, 3);
  s.printText(std::string(13, ' '));
  s.locate(row, 17);
  s.printText(std::string(30, ' '));
  s.locate(row, 48);
  s.printText(std::string(31, ' '));
}

void drawFrame(ScreenServices& s) {
  s.setColor(kWhite, kGreen);
  s.locate(6, 14);
  s.printText(boxText("  ┌──────────────────────────────┬───────────────────────────────┐"));
  for (int column : {16, 47, 79}) {
    s.locate(7, column);
    s.printText(boxText("│"));
  }
  s.locate(8, 47);
  s.printText(boxText("│"));
  s.locate(8, 1);
  s.printText(boxText(" ┌─────────────┤"));
  s.locate(9, 1);
  s.printText(boxText(" │ Name        │  Runs    Average   Average   │  Wickets   Average    Average │"));
  s.locate(10, 1);
  s.printText(boxText(" ├─────────────┼──────────────────────────────┼───────────────────────────────┤"));
  s.setColor(kWhite);
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    for (int column : {2, 16, 47, 79}) {
      s.locate(row, column);
      s.printText(boxText("│"));
    }
  }
  s.locate(19, 1);
  s.printText(boxText(" └─────────────┴──────────────────────────────┴───────────────────────────────┘"));
  s.setColor(kWhite);
  s.locate(7, 24);
  s.printText("B A T T I N G");
  s.locate(7, 57);
  s.printText("B O W L I N G");
  s.setColor(kYellow);
  s.locate(8, 20);
  s.printText("International   Domestic");
  s.locate(8, 52);
  s.printText("International     Domestic ");
  s.setColor(kWhite);
  // No locate is needed: the 27 characters printed from column 52 leave the cursor at column 79,
  // where the right-hand bar belongs.
  s.printText(boxText("│"));
}

void drawInstructions(ScreenServices& s) {
  s.locate(23, 3);
  s.setColor(kWhite);
  s.printText("Press ");
  s.setColor(kYellow);
  s.printText(wordsOf(HelpScreen::SquadSelection, KeyAction::Drop));
  s.setColor(kWhite);
  s.printText(wordsOf(HelpScreen::SquadSelection, KeyAction::Select));
  s.setColor(kLightGreen);
  s.printText(wordsOf(HelpScreen::SquadSelection, KeyAction::Confirm));
  s.setColor(kLightCyan);
  s.locate(24, 3);
  s.printText(wordsOf(HelpScreen::SquadSelection, KeyAction::SwitchView));
  s.setColor(kLightGreen);
  s.locate(21, 3);
  // The gaps in this sentence start at columns 22 and 37, where selectCategory prints the quota
  // and the category's size. Rewording it means moving those columns too.
  s.printText("You can only select   of the above   players.");
}

// One row of the list in the current background: the player's name, his international runs and
// average, domestic batting average, international wickets and average and domestic bowling
// average, in the colour of his mark.
void drawListRow(ScreenServices& s, CareerState& state, int position) {
  // Position 17 in the category starting at 15 lands on row 13 (17 - 15 + 11).
  int row = position - state.squadListLow + kFirstListRow;
  s.setColor(kWhite);
  // Clearing comes before the lookup, so a position without a player shows as an empty row.
  clearBetweenBars(s, row);
  const PlayerRecord* player = playerAt(state, position);
  if (!player) return;
  const auto& domestic = state.domesticAverages[listedPlayer(state, position)];
  // The mark doubles as the text colour, so a redraw is enough to show a drop or a selection.
  s.setColor(player->squadMark);
  s.locate(row, 4);
  s.printText(player->name);
  if (playerStat(*player, kCareerBlock, kStatInnings) > 0) {
    s.locate(row, 18);
    s.printFormatted("#####", {playerStat(*player, kCareerBlock, kStatRuns)});
    // A batsman never out would have an average of 0, so the field stays blank instead.
    if (playerStat(*player, kCareerBlock, kStatTimesOut) > 0) {
      s.locate(row, 27);
      s.printFormatted("###.##", {battingAverage(*player, kCareerBlock)});
    }
  }
  s.locate(row, 37);
  s.printFormatted("###.##", {domestic[kDomesticBatting]});
  if (playerStat(*player, kCareerBlock, kStatOversBowled) > 0) {
    s.locate(row, 52);
    s.printFormatted("###", {playerStat(*player, kCareerBlock, kStatWickets)});
    // Without a wicket the average is the 9999 sorting key, which must not be printed.
    if (playerStat(*player, kCareerBlock, kStatWickets) > 0) {
      s.locate(row, 60);
      s.printFormatted("###.##", {bowlingAverage(*player, kCareerBlock)});
    }
  }
  if (player->bowling > 0) {
    s.locate(row, 71);
    s.printFormatted("###.##", {domestic[kDomesticBowling]});
  }
}

// The category's players in order of their career batting or bowling average, the first one
// highlighted and the cursor on him.
void showList(ScreenServices& s, CareerState& state, FigureKind kind) {
  s.setColor(kWhite, kGreen);
  for (int row = kFirstListRow; row <= kLastListRow; ++row) clearBetweenBars(s, row);
  s.setColor(kLightCyan);
  s.locate(24, 27);
  // Both texts are three letters long, so each fully replaces the other on the row where
  // drawInstructions put the words for switching the view.
  s.printText(kind == FigureKind::Batting ? "ATT" : "OWL");
  PlacedPlayers placed{};
  int lo = state.squadListLow;
  int hi = state.squadListHigh;
  for (int position = lo; position <= hi; ++position) {
    int choice = chooseNextPlayer(state.save.squad, lo, hi, placed, kind, kCareerBlock);
    // Marking the choice keeps him from being chosen again; a choice of 0 only touches the unused
    // entry 0.
    placed[choice] = true;
    state.position().standingsOrder[position][0] = static_cast<Int16>(choice);
    s.setColor(std::nullopt, position == lo ? kRed : kGreen);
    drawListRow(s, state, position);
  }
  state.squadCursor = lo;
}

int chosenInCategory(const CareerState& state, const SquadCategory& category) {
  int count = 0;
  for (int p = category.first; p <= category.last; ++p)
    if (state.save.squad[p].squadMark == kSquadMarkChosen) ++count;
  return count;
}

// One category on the screen, until "C" finds its quota met exactly.
void selectCategory(ScreenServices& s, CareerState& state, int c) {
  const SquadCategory& category = kSquadCategories[c];
  // The limits must be set before showList, which lists between them; moveCursor later wraps at
  // them.
  state.squadListLow = category.first;
  state.squadListHigh = category.last;
  FigureKind kind = c == kBowlersCategory ? FigureKind::Bowling : FigureKind::Batting;
  s.setColor(kBlue, kGreen);
  // Wipes columns 10 to 29, since a 20-character title from column 5 reaches column 24 and the
  // next one may be shorter. Every title covers columns 5 to 9 itself.
  s.locate(4, 10);
  s.printText(std::string(20, ' '));
  s.setColor(kWhite, kBlue);
  s.locate(4, 5);
  s.printText(category.title);
  s.setColor(kLightGreen, kGreen);
  s.locate(21, 22);
  s.printNumber(category.quota);
  s.locate(21, 37);
  s.printNumber(category.last - category.first + 1);
  showList(s, state, kind);
  for (;;) {
    const KeyAction action = readKeyOf(s, HelpScreen::SquadSelection);
    // The keepers are listed in one order only.
    if (action == KeyAction::SwitchView && c == kKeepersCategory) continue;
    // Restores the highlight background, because showList ends on an ordinary row and drawListRow
    // uses whatever background is current.
    s.setColor(std::nullopt, 4);
    if (action == KeyAction::Drop || action == KeyAction::Select) {
      if (PlayerRecord* player = playerAt(state, state.squadCursor)) {
        // The quota is not checked here, so the user may pass through too many or too few before
        // confirming.
        player->squadMark = action == KeyAction::Drop ? kSquadMarkNotChosen : kSquadMarkChosen;
        drawListRow(s, state, state.squadCursor);
      }
    } else if (action == KeyAction::SwitchView) {
      kind = kind == FigureKind::Batting ? FigureKind::Bowling : FigureKind::Batting;
      showList(s, state, kind);
    } else if (chosenInCategory(state, category) == category.quota) {
      return;
    }
  }
}

}  // namespace

// Moves the highlight by d and wraps at the ends: in the list 9 to 14, one step down from 14 gives
// 9. Arrow-key events are off during the redraw, so a second move cannot start between the two
// rows. The old row is redrawn before squadCursor changes, as it is found through it.
void moveCursor(ScreenServices& s, CareerState& state, int d) {
  setArrowKeyEvents(s, false);
  int lo = state.squadListLow;
  int hi = state.squadListHigh;
  int next = state.squadCursor + d;
  if (next < lo) next = hi;
  if (next > hi) next = lo;
  s.setColor(std::nullopt, 2);
  drawListRow(s, state, state.squadCursor);
  s.setColor(std::nullopt, 4);
  drawListRow(s, state, next);
  state.squadCursor = next;
  setArrowKeyEvents(s, true);
}

void runSquadSelection(ScreenServices& s, CareerState& state) {
  HelpScope help(s, HelpScreen::SquadSelection);
  openTitledTextScreen(s, {1, 2}, 18, " SELECT YOUR SQUAD FOR THE NEXT TOURNAMENT ");
  drawFrame(s);
  drawInstructions(s);
  for (int c = 0; c < kSquadCategoryCount; ++c) selectCategory(s, state, c);
  // Runs only after every quota is met: 6 + 4 + 4 + 2 gives the 16 players whose fixed places the
  // list's batting-order exchanges rely on.
  buildSquadList(state);
}

}  // namespace kav
