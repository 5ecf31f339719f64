/*
 * Draws the title picture with ellipses and macros, runs two balls round it until a key comes,
 * then puts text in its place. showTitleScreen sets the order: the ground's outline, the trophy
 * and letters, the ball loop, and last the fill that wipes the inside. The pen position carries
 * over between calls, since the trophy's macros start where the last drawing left it.
 */
#include "launcher/title_screen.h"

#include <cmath>
#include <string>

#include "common/files/numbers.h"
#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"
#include "launcher/title_letters.h"

namespace kav {

namespace {

constexpr float kBallStep = 0.13f;

// Outlines an eight-sided ball 5 pixels across, then returns the pen to (x, y), its middle, so the
// fill starts inside the outline.
std::string ballMacro(int x, int y) {
  return "C4 BM=" + std::to_string(x) + ",=" + std::to_string(y) +
         " BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2 P4,4";
}

}  // namespace

void drawTrophy(ScreenServices& s) {
  // The bowl's outer and inner wall, then stem and base from the centre of the inner arc.
  s.drawEllipse(325, 132, 60, 8, 3.14, 6.28, 1.5);
  s.drawEllipse(325, 132, 45, 8, 3.14, 6.28, 1.5);
  // From the centre (325,132), BR40 L10 closes the right rim from x 365 to 355 and BL60 L10 the
  // left from 295 to 285; the fill needs both closed.
  s.drawMacro("C8 BR40 L10 BL60 L10 BF3 P14,8 C8 BM320,192 D5 L10 D5 L20 D10 R70 U10");
  s.drawMacro("L20 U5 L10 U5 BG3 P14,8 C14 BM365,135 R25 D1 L25 BL80 L25 D1 R25");
  // Three arcs, each a pixel further out, make the handles thick.
  for (int i = 0; i <= 2; ++i) {
    s.drawEllipse(335 + i, 130, 55, 14, 4.8, 6.2, 0.8);
    s.drawEllipse(314 - i, 130, 55, 14, 3.25, 4.5, 0.8);
  }
}

void drawTitleLettering(ScreenServices& s) {
  for (std::string_view letter : kFirstRowLetters) {
    s.drawMacro(letter);
    s.playTone(700, 1);
    s.delay(400);
  }
  bool first = true;
  for (std::string_view letter : kSecondRowLetters) {
    s.drawMacro(letter);
    if (first) s.playTone(300, 12);
    first = false;
  }
  for (std::string_view letter : kTrophyLetters) s.drawMacro(letter);
}

void drawBall(ScreenServices& s, float a) {
  int x = static_cast<int>(roundHalfEven(310.0f * std::cos(a) + 320.0f));
  // At 320 the ball and its mirror image would coincide; 321 gives the pair 321 and 319.
  if (x == 320) x = 321;
  const int x2 = 640 - x;
  const int y = static_cast<int>(roundHalfEven(170.0f * std::sin(a) + 175.0f));
  s.drawMacro(ballMacro(x, y));
  s.drawMacro(ballMacro(x2, y));
  s.delay(30);
}

void showTitleScreen(ScreenServices& s) {
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(std::nullopt, 2);
  s.clearScreen();
  // Colour 1 is the border at which the later fill stops. Its half-axes are 295 and about 162,
  // inside the balls' 310 and 170.
  s.drawEllipse(320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
  drawTrophy(s);
  drawTitleLettering(s);

  // Two red trails grow round the ground, one each way, until a key is pressed.
  float a = 0.0f;
  // One pair is drawn before the first key poll.
  do {
    drawBall(s, a);
    a += kBallStep;
  } while (keyRowOf(HelpScreen::AnyKey, s.pollKey()) == nullptr);

  // Everything inside the ground goes; the balls outside it stay.
  s.drawMacro("BM200,200 P2,1");
  s.setColor(kWhite);
  s.locate(6, 25);
  s.printText("K A V A L L O");
  s.setColor(kLightGreen);
  s.locate(14, 6);
  s.printText("NOTE: Entering Your Name Will Reset All The Statistics.");
  s.setColor(kLightCyan);
  s.locate(16, 12);
  s.printText("This cricket simulation aims to bring you the excitement of");
  s.locate(17, 12);
  s.printText("one day cricket at the highest level. You put yourself in");
  s.locate(18, 12);
  s.printText("charge of a team of your choice and aim to win the WORLD CUP.");
}

}  // namespace kav
