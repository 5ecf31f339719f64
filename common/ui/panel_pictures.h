#pragma once
// The seven match pictures drawn in the panel at the left of the match screen: an appeal (0),
// a six (1), a four (2), a wicket (3), "Not Out" and the like (4), extras (5) and the two-frame
// run-out decision (6).
#include <functional>

#include "common/screen/screen_services.h"

namespace kav {

// The pictures by the numbers the match passes.
enum class PanelPicture : int {
  Appeal = 0,
  Six = 1,
  Four = 2,
  Wicket = 3,
  NotOut = 4,  // also "IN" after a close run-out call, and a dropped catch
  Extras = 5,
  RunOutDecision = 6,
};

// The panel of the match screen that every picture paints over first, in colour 3.
constexpr int kPanelLeft = 5;
constexpr int kPanelTop = 37;
constexpr int kPanelRight = 170;
constexpr int kPanelBottom = 257;
constexpr int kPanelColour = kCyan;

// Draws picture 0-6; p is used by picture 6 only (the batsman's steps in the ground).
// Before anything is drawn, markFrameRedraw is called: the match screen passes the function
// that sets its flag so that its next update repaints the whole frame round the panel (an
// empty function when there is no match screen to mark). Every fill of a picture stays inside
// the panel, even where an outline leaves a gap. A picture number outside 0-6 leaves the panel
// empty. Picture 6 waits (delay 600 between its frames and 1000 - 300 |3 - p| after
// the second) before it returns.
void drawPanelPicture(ScreenServices& s, PanelPicture picture, int p, const std::function<void()>& markFrameRedraw);

// One frame (1 or 2) of picture 6 for the parameter p, drawn over the panel as it stands,
// without the panel fill before the first frame and without the waits.
void drawRunOutFrame(ScreenServices& s, int frame, int p);

}  // namespace kav
