// The web backend. The canvas's backing store is the 640 x 350 page itself; each present puts
// the changed rectangle of it there (the page's CSS scales it to 4:3 with sharp pixels). Keys
// come from the document's key events as the keyboard reports them; a wait yields to the
// browser (the module is built with ASYNCIFY) until its time is up or a key arrives. Tones are
// square waves of Web Audio, one oscillator each, queued one after another as a speaker plays
// them; the page starts its audio at the first key, as browsers require.
#include "common/platform/web/i_web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/platform/window_scaler.h"
#include "common/screen/page_damage.h"
#include "common/screen/readable_palette.h"
#include "common/screen/screen_dump.h"

namespace kav {

namespace {

// clang-format off
EM_JS(void, canvasPut, (const std::uint8_t* rgba, int x, int y, int w, int h), {
  const canvas = document.getElementById('kavallo-canvas');
  if (!canvas) return;
  if (!Module.kavContext) Module.kavContext = canvas.getContext('2d', {alpha: false, desynchronized: true});
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 350 * 4), 640, 350);
  Module.kavContext.putImageData(image, 0, 0, x, y, w, h);
  if (Module.kavFirstFrame === undefined) Module.kavFirstFrame = performance.now();
  Module.kavFrames = (Module.kavFrames || 0) + 1;
  Module.kavLastRect = [x, y, w, h];
});

// Waits until `ms` milliseconds have passed or a key wakes the wait, whichever comes first.
EM_ASYNC_JS(void, waitForTimeOrKey, (double ms), {
  await new Promise(resolve => {
    const timer = setTimeout(() => { Module.kavWake = null; resolve(); }, ms);
    Module.kavWake = () => { clearTimeout(timer); Module.kavWake = null; resolve(); };
  });
});

EM_JS(void, wakeWait, (), {
  if (Module.kavWake) Module.kavWake();
});

// A square wave of `hertz` for `seconds`, after the tones already queued.
EM_JS(void, queueSquareTone, (double hertz, double seconds), {
  const audio = Module.kavAudio;
  if (!audio || audio.state !== "running") return;
  const start = Math.max(audio.currentTime, Module.kavToneEnd || 0);
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  oscillator.type = 'square';
  oscillator.frequency.value = hertz;
  gain.gain.value = 0.08;
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start(start);
  oscillator.stop(start + seconds);
  Module.kavToneEnd = start + seconds;
  Module.kavTonesPlayed = (Module.kavTonesPlayed || 0) + 1;
});
// clang-format on

// The keys that arrived since the last look, for whichever program runs.
std::deque<KeyEvent>& arrivedKeys() {
  static std::deque<KeyEvent> keys;
  return keys;
}

bool& readablePalette() {
  static bool on = false;
  return on;
}

// The page of the last present and the canvas's own copy of it (RGBA, 640 x 350).
const Page*& shownPage() {
  static const Page* page = nullptr;
  return page;
}

struct CanvasImage {
  RgbPage rgb = RgbPage(static_cast<std::size_t>(kPageWidth) * kPageHeight, 0);
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(kPageWidth) * kPageHeight * 4, 255);
  bool drawnCursor = false;
  int cursorRow = 0;
  int cursorCol = 0;
};

CanvasImage& canvasImage() {
  static CanvasImage image;
  return image;
}

PixelRect cellRect(int row, int col) {
  return PixelRect{(col - 1) * kCellWidth, (row - 1) * kCellHeight, kCellWidth, kCellHeight};
}

// Renders the areas of the page into the canvas's copy and puts their bounding box on the
// canvas; the text cursor of a line being typed is drawn over it in white.
void showAreas(const Page& page, std::vector<PixelRect> areas) {
  CanvasImage& image = canvasImage();
  const bool cursor = page.cursorVisible && page.cursorRow >= 1 && page.cursorRow <= kTextRows &&
                      page.cursorCol >= 1 && page.cursorCol <= kTextCols;
  if (cursor != image.drawnCursor || page.cursorRow != image.cursorRow || page.cursorCol != image.cursorCol) {
    if (image.drawnCursor) areas.push_back(cellRect(image.cursorRow, image.cursorCol));
    if (cursor) areas.push_back(cellRect(page.cursorRow, page.cursorCol));
    image.drawnCursor = cursor;
    image.cursorRow = page.cursorRow;
    image.cursorCol = page.cursorCol;
  }
  if (areas.empty()) return;
  const PaletteChoice palette = readablePalette() ? PaletteChoice::Readable : PaletteChoice::Game;
  for (const PixelRect& area : areas) renderPageArea(page, area, image.rgb, palette);
  if (cursor) {
    const std::uint32_t cursorColour = textColourOf(palette, kWhite);
    const PixelRect c = cellRect(page.cursorRow, page.cursorCol);
    for (int y = c.y + kCellHeight - 2; y < c.y + kCellHeight; ++y)
      for (int x = c.x; x < c.x + kCellWidth; ++x) image.rgb[static_cast<std::size_t>(y) * kPageWidth + x] = cursorColour;
  }
  // Each rectangle goes to the canvas by itself: the two balls of an animation at the two
  // sides of the ground are two small puts, not one across the page.
  for (const PixelRect& area : areas) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kPageWidth + static_cast<std::size_t>(x);
        const std::uint32_t c = image.rgb[i];
        image.rgba[i * 4] = static_cast<std::uint8_t>(c >> 16);
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(c >> 8);
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(c);
      }
    }
    canvasPut(image.rgba.data(), area.x, area.y, area.w, area.h);
  }
}

// The key as the game's keyboard reports it, from the browser's names of the key ("a",
// "ArrowUp", "F9") and of its place ("Numpad8"). Keys the game has no use for are None.
KeyEvent keyOf(const EmscriptenKeyboardEvent& e) {
  KeyEvent k;
  const std::string key = e.key;
  const std::string code = e.code;
  const bool keypad = code.rfind("Numpad", 0) == 0;
  // A keypad key that reports a digit has Num Lock on; one that reports an arrow, off.
  k.numLock = keypad && key.size() == 1;
  if (e.ctrlKey || e.metaKey || e.altKey) return k;
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && static_cast<unsigned char>(key[0]) < 127) {
    k.code = KeyCode::Char;
    k.ch = key[0];
    return k;
  }
  struct Named {
    const char* name;
    KeyCode code;
  };
  static constexpr Named kNamed[] = {
      {"Enter", KeyCode::Enter},     {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},         {"ArrowUp", KeyCode::Up},    {"ArrowDown", KeyCode::Down},
      {"ArrowLeft", KeyCode::Left},  {"ArrowRight", KeyCode::Right}, {"Home", KeyCode::Home},
      {"End", KeyCode::End},         {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
      {"Insert", KeyCode::Insert},   {"Delete", KeyCode::Delete},
  };
  for (const Named& named : kNamed) {
    if (key == named.name) k.code = named.code;
  }
  if (keypad && code == "Numpad8" && k.code == KeyCode::Up) k.code = KeyCode::Keypad8;
  if (keypad && code == "Numpad2" && k.code == KeyCode::Down) k.code = KeyCode::Keypad2;
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
    const int n = std::atoi(key.c_str() + 1);
    if (n >= 1 && n <= 12) k.code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (n - 1));
  }
  return k;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
  const KeyEvent k = keyOf(*e);
  if (k.code == KeyCode::None) return EM_FALSE;
  // Reload (F5), fullscreen (F11) and the developer tools (F12) stay the browser's.
  if (k.code == KeyCode::F5 || k.code == KeyCode::F11 || k.code == KeyCode::F12) return EM_FALSE;
  arrivedKeys().push_back(k);
  wakeWait();
  return EM_TRUE;
}

class WebBackend : public Backend {
 public:
  WebBackend() {
    arrivedKeys().clear();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKeyDown);
    // A new program draws its whole first page.
    canvasImage().drawnCursor = false;
    firstPresent_ = true;
  }
  ~WebBackend() override {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    shownPage() = nullptr;
  }
  bool isHeadless() const override { return false; }
  std::int64_t nowMicros() override { return static_cast<std::int64_t>(emscripten_get_now() * 1000.0); }
  void sleepUntil(std::int64_t micros) override {
    // Even a wait of nothing yields once, so the browser shows the canvas and takes keys.
    const std::int64_t now = nowMicros();
    if (!arrivedKeys().empty()) return;
    waitForTimeOrKey(micros > now ? static_cast<double>(micros - now) / 1000.0 : 0.0);
  }
  void pumpEvents(std::vector<KeyEvent>& keys, bool&) override {
    while (!arrivedKeys().empty()) {
      keys.push_back(arrivedKeys().front());
      arrivedKeys().pop_front();
    }
  }
  void present(const Page& page) override {
    if (shut_) return;
    shownPage() = &page;
    if (firstPresent_) {
      firstPresent_ = false;
      showAreas(page, {PixelRect{0, 0, kPageWidth, kPageHeight}});
      return;
    }
    showAreas(page, damageRects(page.damage));
  }
  void playTone(double hertz, double seconds) override { queueSquareTone(hertz, seconds); }
  std::string shutdown() override {
    shownPage() = nullptr;
    shut_ = true;
    return {};
  }

 private:
  bool firstPresent_ = true;
  bool shut_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend() { return std::make_unique<WebBackend>(); }

void setWebReadablePalette(bool on) {
  readablePalette() = on;
  if (const Page* page = shownPage()) showAreas(*page, {PixelRect{0, 0, kPageWidth, kPageHeight}});
}

std::string shownScreenText() {
  const Page* page = shownPage();
  if (page == nullptr) return {};
  const ScreenText text = readScreenText(*page);
  std::string out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    if (i > 0) out += "\n";
    out += text.lines[i];
  }
  return out;
}

}  // namespace kav
