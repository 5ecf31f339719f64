// The main menu's screen: the field as an ellipse, the title, the year, the items, and the two
// red balls that run round the field while the menu waits.
#include <cmath>
#include <string>

#include "career_menu/career_menu_flow.h"
#include "common/ui/text_screen.h"

namespace kav {

void drawMainMenu(ScreenServices& s, const CareerState& state) {
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(kBlack, kGreen);
  s.clearScreen();
  s.drawEllipse(320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);

  printAt(s, 5, 25, kWhite, "K A V A L L O", true);
  printAt(s, std::nullopt, 25, kLightGrey, " Version " + state.save.user.versionText, true);
  s.printText("", true);
  printAt(s, std::nullopt, 60, kLightCyan, "YEAR" + formatNumber(state.year()));
  printAt(s, std::nullopt, 15, kWhite, "MAIN MENU", true);
  s.printText("", true);
  s.setColor(kYellow);
  const std::string items[] = {
      "1. Begin Next Tournament",
      "2. Change / View Squad Selection",
      "3. View This Year's Tournaments",
      "4. International Table",
      "5. " + state.teamName(state.userTeam()) + "'s Batting And Bowling Averages",
      "6. Career Page",
      "",
      "L. Change Level Setting",
      "S. Toggle Sound",
      "",
      "Q. Quit - (Position Automatically Saved)",
  };
  for (const std::string& item : items) {
    // An empty item skips the locate and only ends the line, which leaves a blank row between the
    // groups.
    if (!item.empty()) s.locate(std::nullopt, 20);
    s.printText(item, true);
  }
}

// The phase is an angle in radians on an ellipse round (320, 175), so x stays within 10 to 630 and
// y within 5 to 345. Phase 0 gives (630, 175).
BallPlace menuBallPlace(Real phase) {
  BallPlace place;
  place.x = static_cast<int>(roundHalfEven(static_cast<double>(std::cos(phase) * 310.0f + 320.0f)));
  // The second ball is drawn at 640 - x, so at x 320 both would fall on one spot; 321 keeps them
  // apart, at 321 and 319.
  if (place.x == 320) place.x = 321;
  place.y = static_cast<int>(roundHalfEven(static_cast<double>(std::sin(phase) * 170.0f + 175.0f)));
  return place;
}

void drawMenuBalls(ScreenServices& s, Real phase) {
  const BallPlace place = menuBallPlace(phase);
  for (int x : {place.x, 640 - place.x}) {
    // The outline must close where it began, because the last blind move returns to the centre and
    // P4,4 fills from there up to the colour 4 border.
    s.drawMacro("C4 BM=" + std::to_string(x) + ",=" + std::to_string(place.y) +
                " BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2 P4,4");
  }
  s.delay(30);
}

void showLevel(ScreenServices& s, const CareerState& state) {
  printAt(s, 17, 44, kYellow, "- Now" + formatNumber(state.save.user.level) + "(5 is the hardest)");
}

void showSound(ScreenServices& s, const CareerState& state) {
  // The space after "On" makes both texts nine characters long, so either one fully overwrites the
  // other after a toggle.
  printAt(s, 18, 36, kYellow, state.save.user.soundOn != 0 ? "- Now On " : "- Now Off");
}

}  // namespace kav
