#include "launcher/title_letters.h"

namespace kav {

// Upright strokes are 13 pixels wide and bars 10 high (16 and 14 for the large letters), which
// looks even on the screen's tall pixels. Round letters have their corners cut; the holes of O,
// R, D and P are outlined separately so the fill leaves them open. A slanted stroke drawn with
// TA ends between pixels; the absolute move after it closes the outline exactly.
const std::array<std::string_view, kTitleFirstRowLetters> kFirstRowLetters = {
    // W
    "C8 BM130,55 R13 TA14 D42 TA0 M170,55 R13 TA14 D42 TA0 M210,55 R13 M203,115 L13 M177,75 "
    "M163,115 L13 M130,55 BM137,62 P15,8",
    // O
    "C8 BM240,67 M252,55 R36 M300,67 D36 M288,115 L36 M240,103 U36 "
    "BM253,70 M258,65 R24 M287,70 D30 M282,105 L24 M253,100 U30 BM246,85 P15,8",
    // R
    "C8 BM310,55 R46 M368,67 D13 M358,90 L8 TA28 D29 TA0 M355,115 TA29 U29 TA0 M323,90 D25 L13 "
    "U60 BM323,65 R29 M356,69 D8 M352,81 L29 U16 BM316,100 P15,8",
    // L
    "C8 BM385,55 R13 D50 R37 D10 L50 U60 BM391,80 P15,8",
    // D
    "C8 BM450,55 R42 M510,73 D24 M492,115 L42 U60 "
    "BM463,65 R25 M497,74 D22 M488,105 L25 U40 BM456,85 P15,8",
};

// The game's name, seven letters 50 to 60 pixels wide six apart, kept inside the ground's
// ellipse at its bottom corners (so that clearing the ground's inside clears them too). The V and
// the slanted legs of the A are drawn point to point; the A's hole is outlined on its own.
const std::array<std::string_view, kTitleSecondRowLetters> kSecondRowLetters = {
    // K
    "C8 BM109,225 R13 D22 TA45 R42 TA0 M152,225 R15 M138,251 TA32 D40 TA0 M167,285 L15 M129,258 "
    "M122,265 D20 L13 U60 BM115,255 P15,8",
    // A
    "C8 BM193,225 R16 M229,285 L13 M212,272 L22 M186,285 L13 M193,225 "
    "BM201,238 M208,262 L14 M201,238 BM180,282 P15,8",
    // V
    "C8 BM235,225 R13 M263,268 M278,225 R13 M271,285 L16 M235,225 BM242,230 P15,8",
    // A
    "C8 BM317,225 R16 M353,285 L13 M336,272 L22 M310,285 L13 M317,225 "
    "BM325,238 M332,262 L14 M325,238 BM304,282 P15,8",
    // L
    "C8 BM359,225 R13 D50 R37 D10 L50 U60 BM365,250 P15,8",
    // L
    "C8 BM415,225 R13 D50 R37 D10 L50 U60 BM421,250 P15,8",
    // O
    "C8 BM471,237 M483,225 R36 M531,237 D36 M519,285 L36 M471,273 U36 "
    "BM484,240 M489,235 R24 M518,240 D30 M513,275 L24 M484,270 U30 BM477,255 P15,8",
};

const std::array<std::string_view, kTitleTrophyLetters> kTrophyLetters = {
    // C
    "C8 BM180,132 BR16 R50 D14 L44 M196,152 D40 M202,198 R44 D14 L50 M180,196 U48 M196,132 "
    "BM188,172 P14,8",
    // P
    "C8 BM405,132 R47 M467,147 D22 M452,184 L31 D28 L16 U80 "
    "BM421,146 R27 M453,151 D14 M448,170 L27 U24 BM412,195 P14,8",
};

}  // namespace kav
