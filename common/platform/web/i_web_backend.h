#pragma once
// The web page's backend: the page on the canvas, the keys of the browser, Web Audio tones and
// the browser's clock. Only this folder knows the browser.
#include <memory>

#include "common/platform/backend.h"

namespace kav {

std::unique_ptr<Backend> makeWebBackend();

// The readable palette on the canvas instead of the game's colours (the page's button); the
// page itself and its dumps keep the game's colours. The choice holds for every program of the
// visit and is shown at once.
void setWebReadablePalette(bool on);

// The text lines of the page last shown on the canvas, as a dump's text part (lines joined by
// "\n"); empty when no program has shown a page.
std::string shownScreenText();

}  // namespace kav
