// The match pictures of the left panel: each is a few ellipses in colour 8 and a run of line
// macros that outline the figures and fill them.
#include "common/ui/panel_pictures.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/screen/page_drawing.h"

namespace kav {

namespace {

constexpr int kOutline = 8;

struct Ellipse {
  int cx, cy, radius;
  std::optional<double> start, end, aspect;
};

void draw(ScreenServices& s, const Ellipse& e) {
  s.drawEllipse(e.cx, e.cy, e.radius, kOutline, e.start, e.end, e.aspect);
}

template <std::size_t N>
void runMacros(ScreenServices& s, const std::array<std::string_view, N>& macros) {
  for (std::string_view m : macros) s.drawMacro(m);
}

void fillPanel(ScreenServices& s) { s.fillBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanelColour); }

// The outlines of some figures leave one-pixel gaps (the six's and the four's legs meet the foot
// of the panel, the run-out bat reaches below it): their fills are held to the panel so they
// cannot run over the rest of the match screen.
constexpr FillBounds kPanelBounds{kPanelLeft, kPanelTop, kPanelRight, kPanelBottom};

// An appeal: the bat, the stumps and the batsman's pad with the ball striking it.
void drawAppeal(ScreenServices& s) {
  draw(s, {109, 112, 10, {}, {}, {}});
  s.drawMacro("BM109,113 P12,8");
  draw(s, {93, 188, 13, 0.0, 3.0, {}});
  runMacros(s, std::array<std::string_view, 8>{
      "C8 BM78,188 R30 BH5 P15,8 BD3 P15,8 C8 BM95,91 TA349 D90 R13 BR20",
      "R8 U110 L40 D20 BR23 P15,8 BD10 BL19 TA349 C8 R30 BU5 L30 BD11",
      "D68 BR10 U55 BR10 D57 BR10 U68 BU20 U10 BL10 D14 BL10 U14 BL10",
      "D13 TA0 C8 BM31,86 D100 R26 U100 L8 U30 L10 D30 L8 R26 BH12",
      "P8,8 BD40 P6,8 C4 BM70,86 C4 R5 U2 R15 D2 R5 D2 L5 D2 L15 U2 L5 U2",
      "BR15 P14,4 BD2 BL18 C4 D100 R5 U100 L5 BF3 P14,4 C8 BR50 BD63 D33",
      "L5 U12 BR2 P14,8 C15 BM5,189 R165 C15 BM5,244 R165 U2 L165 D2 BU1",
      "BR3 P14,15"});
}

// A six: the umpire with both arms raised.
void drawSix(ScreenServices& s) {
  draw(s, {94, 119, 18, {}, {}, {}});
  draw(s, {32, 65, 8, 0.05, 4.0, {}});
  draw(s, {152, 65, 8, 5.6, 3.1, {}});
  runMacros(s, std::array<std::string_view, 4>{
      "C8 BM65,257 TA5 U35 TA0 L6 U90 TA20 U65 R25 D65 TA35 D20 TA145",
      "D20 TA160 D65 L25 U65 TA0 D90 L75 BM85,150 P16,8 C8 BM65,257",
      "R58 TA355 U35 BM105,216 TA0 BM80,250 P8,8 C7 BM93,257 U35",
      "BM94,119 P7,8 BM94,139 P14,8 BM32,63 P7,8 BM152,63 P7,8"});
}

// A four: the umpire waving one arm across his body.
void drawFour(ScreenServices& s) {
  draw(s, {95, 90, 20, {}, {}, {}});
  draw(s, {82, 162, 20, 4.6, 1.4, 0.3});
  draw(s, {141, 192, 12, 3.14, 0.0, 1.5});
  runMacros(s, std::array<std::string_view, 4>{
      "C8 BM110,100 TA165 L42 TA0 D84 L20 D25 L78 U50 BM110,100 TA145 U20",
      "TA35 U20 TA0 TA15 L42 TA75 L72 D45 R25 U25 TA350 U15 BR5 P15,8 C8",
      "BM65,257 TA5 U40 BM65,257 TA0 R55 TA355 U40 BG10 P8,8 TA0 C7",
      "BM93,257 U35 BM90,80 P7,8 BM82,165 P7,8 BM141,193 P7,8 BM95,113 P14,8"});
}

// A wicket: the umpire's raised finger.
void drawWicket(ScreenServices& s) {
  draw(s, {95, 90, 20, {}, {}, {}});
  draw(s, {47, 195, 12, 3.14, 0.0, 1.7});
  draw(s, {98, 138, 7, 0.0, 4.5, 1.2});
  runMacros(s, std::array<std::string_view, 5>{
      "C8 BR4 BU5 TA45 U12 L5 D9 C3 E3 C8 BM110,100 TA165 L42 TA0 D50 TA65",
      "L10 U40 R20 D18 TA0 U20 BM110,100 TA145 U20 TA35 U20 TA20 L42 TA0",
      "D85 R16 D22 R76 U56 BL30 P16,8 C8 BM65,257 TA5 U40 BM65,257 TA0 R55",
      "TA355 U40 BG10 P8,8 TA0 C7 BM93,257 U35 BM90,80 P7,8 BM47,199 P7,8",
      "BM99,141 P7,8 BM95,113 P14,8"});
}

// Not out: the umpire with his hands down.
void drawNotOut(ScreenServices& s) {
  draw(s, {95, 90, 20, {}, {}, {}});
  draw(s, {47, 195, 12, 3.14, 0.0, 1.7});
  draw(s, {139, 195, 12, 3.14, 0.0, 1.7});
  runMacros(s, std::array<std::string_view, 4>{
      "C8 BM110,100 TA145 U20 TA35 U20 TA20 L42 TA0 D85 R16 D22 R76 U22",
      "R16 U85 TA337 L40 BM65,257 TA5 U40 BM65,257 TA0 R55 TA355 U40 BG10",
      "P8,8 TA0 C7 BM93,257 U35 BM139,198 P7,8 BM47,199 P7,8 BM95,90 P7,8",
      "BM99,170 P15,8 BM95,113 P14,8"});
}

// Extras: the umpire with one knee raised.
void drawExtras(ScreenServices& s) {
  draw(s, {95, 90, 20, {}, {}, {}});
  draw(s, {141, 192, 12, 3.14, 0.0, 1.5});
  draw(s, {58, 194, 12, 3.14, 0.2, 1.5});
  runMacros(s, std::array<std::string_view, 4>{
      "C8 BM110,100 TA145 U20 TA35 U20 BM110,100 TA165 L42 TA0 D84 L20 D25",
      "L20 M-45,-30 BM65,125 TA350 D30 TA10 D38 L22 U45 TA350 U43 TA15 R38",
      "BM125,217 TA0 D40 L33 U48 TA40 L70 U24 R45 BM95,90 P7,8 BM141,194",
      "P7,8 BM58,195 P7,8 BM120,220 P8,8 BM100,130 P15,8 BM104,105 P14,8"});
}

// The batsman's bat, reaching h pixels up from the foot of the panel towards the popping crease
// (a negative h reaches down, below the panel), and filled.
std::string batMacro(long long h) {
  std::string n = std::to_string(h);
  return "U=" + n + " R30 D=" + n + " L30 BE2 P6,8";
}

// The closer the call (p = 3), the longer the second frame stays.
int secondFrameDelay(int p) {
  long long passes = 1000 - 300 * std::llabs(3LL - p);
  return passes < 1 ? 1 : static_cast<int>(passes);
}

}  // namespace

void drawRunOutFrame(ScreenServices& s, int frame, int p) {
  const MacroFillBounds insidePanel(kPanelBounds);
  if (frame == 1) {
    // The wicket standing, the ball on its way and the bat short of the crease.
    long long h = 15LL * p - 12;
    runMacros(s, std::array<std::string_view, 5>{
        "C4 BM85,63 R5 U2 R15 D2 R5 D2 L5 D2 L15 U2 L5 U2 BR15 P14,4 BD2",
        "BL18 C4 D100 R5 U100 L5 BF3 P14,4 BH3 BR27 C4 D100 R5 U100 L5 BF3",
        "P14,4 BE3 BU2 BL2 C4 R5 U2 R15 D2 R5 D2 L5 D2 L15 U2 L5 U2 BR15",
        "P14,4 BR7 BD2 C4 D100 R5 U100 L5 BF3 P14,4 C15 BM5,165 R165 C15",
        "BM5,223 R165 U2 L165 D2 BU1 BR3 P14,15"});
    s.drawEllipse(65, 113, 10, kOutline);
    s.drawMacro("BM65,113 P12,8 C8 BM35,257 " + batMacro(h));
  } else if (frame == 2) {
    // The wicket broken, a stump and a bail flying, and the bat a little further on.
    long long h = 15LL * p + 3;
    fillPanel(s);
    runMacros(s, std::array<std::string_view, 5>{
        "C4 BM85,63 TA55 R5 U2 R15 D2 R5 D2 L5 D2 L15 U2 L5 U2 BR15 P14,4",
        "TA 35 BH60 BD50 BL10 C4 D100 R5 U100 L5 BF3 P14,4 BM115,65 TA0 C4",
        "D100 R5 U100 L5 BF3 P14,4 BE3 BU2 BL2 C4 R5 U2 R15 D2 R5 D2 L5 D2",
        "L15 U2 L5 U2 BR15 P14,4 BR7 BD2 C4 D100 R5 U100 L5 BF3 P14,4 C15",
        "BM5,165 R165 C15 BM5,223 R165 U2 L165 D2 BU1 BR3 P14,15 C8 BM35,257"});
    s.drawMacro(batMacro(h));
    s.drawEllipse(100, 113, 10, kOutline);
    s.drawMacro("BM100,113 P12,8");
  }
}

void drawPanelPicture(ScreenServices& s, PanelPicture picture, int p, const std::function<void()>& markFrameRedraw) {
  if (markFrameRedraw) markFrameRedraw();
  fillPanel(s);
  const MacroFillBounds insidePanel(kPanelBounds);
  switch (picture) {
    case PanelPicture::Appeal: drawAppeal(s); break;
    case PanelPicture::Six: drawSix(s); break;
    case PanelPicture::Four: drawFour(s); break;
    case PanelPicture::Wicket: drawWicket(s); break;
    case PanelPicture::NotOut: drawNotOut(s); break;
    case PanelPicture::Extras: drawExtras(s); break;
    case PanelPicture::RunOutDecision:
      drawRunOutFrame(s, 1, p);
      s.delay(600);
      drawRunOutFrame(s, 2, p);
      s.delay(secondFrameDelay(p));
      break;
    default: break;
  }
}

}  // namespace kav
