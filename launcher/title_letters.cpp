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

const std::array<std::string_view, kTitleSecondRowLetters> kSecondRowLetters = {
    // C
    "C8 BM110,225 BR12 R46 D11 L40 M123,241 D28 M128,274 R40 D11 L46 M110,273 U36 M122,225 "
    "BM116,255 P15,8",
    // R
    "C8 BM180,225 R46 M238,237 D13 M228,260 L8 TA28 D29 TA0 M225,285 TA29 U29 TA0 M193,260 D25 "
    "L13 U60 BM193,235 R29 M226,239 D8 M222,251 L29 U16 BM186,270 P15,8",
    // I
    "C8 BM252,225 R13 D60 L13 U60 BM258,255 P15,8",
    // C
    "C8 BM280,225 BR12 R46 D11 L40 M293,241 D28 M298,274 R40 D11 L46 M280,273 U36 M292,225 "
    "BM286,255 P15,8",
    // K
    "C8 BM350,225 R13 D22 TA45 R42 TA0 M393,225 R15 M379,251 TA32 D40 TA0 M408,285 L15 M370,258 "
    "M363,265 D20 L13 U60 BM356,255 P15,8",
    // E
    "C8 BM420,225 R55 D10 L42 D15 R32 D10 L32 D15 R42 D10 L55 U60 BM426,255 P15,8",
    // T
    "C8 BM493,225 R58 D10 L23 D50 L13 U50 L22 U10 BM521,260 P15,8",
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
