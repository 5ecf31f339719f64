// The grounds maps of the tournament menu and the history lines of each kind. A map is drawn as
// the menu draws it, on the menu's frame, and must paint nothing outside its own area: a fill
// that escapes its outline shows up as paint on the frame or in the right half. Each ground's
// label must stand inside the area, clear of the other labels and near its marker.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "common/files/data_files.h"
#include "common/platform/headless_backend.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_services.h"
#include "data/checker/checks.h"
#include "tournament/grounds_map.h"

namespace kav::datacheck {

namespace {

const std::string kFile{kMatchDataFile};

constexpr int kMarkerReachX = kMarkerRadius;
constexpr int kMarkerReachY = 3;        // the circle is drawn at the screen's aspect, 187/256
constexpr int kMaxMarkerDistance = 24;  // a label stands beside its marker, not across the map

// A rectangle in pixels with both corners included, which is why labelBox takes one off its right
// and bottom edges.
struct Box {
  int x0, y0, x1, y1;
  bool inside(int left, int top, int right, int bottom) const {
    return x0 >= left && x1 <= right && y0 >= top && y1 <= bottom;
  }
  // Boxes that share even one pixel meet; one ending at x 9 and another starting at x 10 do not.
  bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  // The larger of the gaps along the two axes, not the straight-line distance: 10 across and 24
  // down gives 24. Overlapping boxes give 0, boxes side by side give 1.
  int gapTo(const Box& o) const {
    int dx = std::max({0, o.x0 - x1, x0 - o.x1});
    int dy = std::max({0, o.y0 - y1, y0 - o.y1});
    return std::max(dx, dy);
  }
};

// Rows and columns count from 1, so column 1 starts at x 0. The box grows by one cell for each
// character of the name.
Box labelBox(const GroundMark& g, const std::string& name) {
  int x0 = (g.labelColumn - 1) * kCellWidth;
  int y0 = (g.labelRow - 1) * kCellHeight;
  return Box{x0, y0, x0 + static_cast<int>(name.size()) * kCellWidth - 1, y0 + kCellHeight - 1};
}

Box markerBox(const GroundMark& g) {
  return Box{g.markerX - kMarkerReachX, g.markerY - kMarkerReachY, g.markerX + kMarkerReachX,
             g.markerY + kMarkerReachY};
}

bool insideMapArea(const Box& b) { return b.inside(kMapLeft, kMapTop, kMapRight, kMapBottom); }

// The first letter that is not a command of the drawing subset the maps are written in.
std::optional<char> commandOutsideSubset(const std::string& macro) {
  // Only the letters are looked at, not their order or their numbers. The letter is returned as
  // the macro spells it, in its own case.
  for (std::size_t i = 0; i < macro.size(); ++i) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(macro[i])));
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == ',' || c == ' ') continue;
    // T counts only as the first half of TA. Both letters are stepped over together, since A alone
    // is not in the list below; a T without an A falls through and is returned.
    if (c == 'T' && i + 1 < macro.size() && std::toupper(static_cast<unsigned char>(macro[i + 1])) == 'A') {
      ++i;
      continue;
    }
    if (std::string_view("UDLREFGHMBCP").find(c) == std::string_view::npos) return macro[i];
  }
  return std::nullopt;
}

// A letter outside the subset does not stop the check: the macro is still drawn, so one map can
// give both problems.
void checkMapDrawing(const GroundsMap& map, const std::string& where, DataProblems& problems) {
  if (std::optional<char> c = commandOutsideSubset(map.macro)) {
    report(problems, kFile, where + " macro",
           std::string("'") + *c + "' is not one of the drawing commands U D L R E F G H M B TA C P");
  }
  // Each map gets a fresh screen, so paint left by one map cannot be counted against the next.
  ScreenServices s(std::make_unique<HeadlessBackend>(), HarnessSettings{});
  s.setScreenMode(ScreenMode::Graphics);
  drawMenuFrame(s);
  // A copy, taken after the frame is drawn and before the map, so that only what the macro changes
  // is counted.
  const Page before = std::as_const(s).page();
  s.drawMacro(map.macro);
  const Page& after = std::as_const(s).page();
  int outside = 0;
  int firstX = 0, firstY = 0;
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      if (x >= kMapLeft && x <= kMapRight && y >= kMapTop && y <= kMapBottom) continue;
      // Paint in the colour a pixel already had cannot be seen by this comparison and is not
      // counted.
      if (pixelAt(after, x, y) == pixelAt(before, x, y)) continue;
      // The scan goes row by row from the top, so the pixel kept is the leftmost one of the
      // highest row touched. The rest only raise the count, which gives one problem per map.
      if (outside++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (outside > 0) {
    report(problems, kFile, where + " macro",
           "the map paints " + std::to_string(outside) +
               " pixels outside the map area (x 11-309, y 51-324), the first at (" + std::to_string(firstX) +
               "," + std::to_string(firstY) + ")");
  }
}

void checkGrounds(const GroundsMap& map, const VenueNames& names, const std::string& where,
                  DataProblems& problems) {
  for (int v = 1; v <= kGroundCount; ++v) {
    const GroundMark& g = map.grounds[v];
    const std::string ground = where + " ground " + std::to_string(v) + " (" + names[v] + ")";
    Box label = labelBox(g, names[v]);
    Box marker = markerBox(g);
    if (!insideMapArea(label)) {
      report(problems, kFile, ground,
             "the label at row " + std::to_string(g.labelRow) + ", column " + std::to_string(g.labelColumn) +
                 " reaches outside the map area (rows 5-23, columns 3-38)");
    }
    if (!insideMapArea(marker)) {
      report(problems, kFile, ground,
             "the marker at (" + std::to_string(g.markerX) + "," + std::to_string(g.markerY) +
                 ") reaches outside the map area (x 11-309, y 51-324)");
    }
    // A gap of 24 pixels still passes; 25 is reported.
    if (label.gapTo(marker) > kMaxMarkerDistance) {
      report(problems, kFile, ground,
             "the marker stands " + std::to_string(label.gapTo(marker)) + " pixels from its label");
    }
    for (int w = 1; w <= kGroundCount; ++w) {
      const GroundMark& other = map.grounds[w];
      // With w below v each pair of labels is tested once and no label is tested against itself.
      // If labels 2 and 5 overlap, the problem is reported under ground 5.
      if (w < v && label.meets(labelBox(other, names[w]))) {
        report(problems, kFile, ground, "the label overlaps the label of ground " + std::to_string(w));
      }
      // Markers are tested against every label, the ground's own included, because label 2
      // covering marker 5 says nothing about label 5 and marker 2.
      if (label.meets(markerBox(other))) {
        report(problems, kFile, ground, "the label covers the marker of ground " + std::to_string(w));
      }
    }
  }
}

}  // namespace

void checkGroundsMaps(const GameData& data, DataProblems& problems) {
  if (!data.matchRead) return;
  for (int k = 0; k < kKindCount; ++k) {
    const std::string where = "kind " + std::to_string(k);
    for (int h = 0; h < kHistoryLineCount; ++h) {
      const std::string& line = data.match.historyLines[k][h];
      // checkText also reports an empty text, and a history line may be empty, so only lines that
      // are too long are passed to it.
      if (static_cast<int>(line.size()) > kRoom.historyLine) {
        checkText(problems, kFile, where + " history line " + std::to_string(h), line, kRoom.historyLine,
                  "in the champions panel");
      }
    }
    // Kinds from kVenueKindCount on have history lines but no map, so groundsMaps must not be
    // indexed for them.
    if (k >= kVenueKindCount) continue;
    const GroundsMap& map = data.match.groundsMaps[k];
    checkText(problems, kFile, where + " map title", map.title, kRoom.mapTitle,
              "before \" - Venues\" in the title strip");
    checkMapDrawing(map, where, problems);
    // The labels' widths come from the venue names in the master statistics. When that file was
    // not read whole, only the title and the drawing are checked.
    if (data.masterRead) checkGrounds(map, data.master.venueNames[k], where, problems);
  }
}

}  // namespace kav::datacheck
