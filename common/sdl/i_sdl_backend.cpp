// The SDL2 backend: a resizable window showing the 640 x 350 page stretched to 4:3 and
// letterboxed, sharp (nearest-neighbour to an integer multiple, then smooth to the window);
// keys with their lock states; tones from an audio callback; Alt+Enter for fullscreen and F12
// for a screenshot.
#include "common/sdl/i_sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/screen_dump.h"
#include "common/sdl/i_sdl_sound.h"

namespace kav {

namespace {

// The 350 page rows are stretched to 480 to give the 4:3 shape. This size sets the window's scale
// steps and minimum size and is the size of a screenshot.
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

// A width of 0 means that no placement was given, and the constructor then works out a size
// itself.
struct WindowPlacement {
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int w = 0;
  int h = 0;
  bool fullscreen = false;
};

WindowPlacement placementFromEnvironment() {
  WindowPlacement p;
  if (const char* env = std::getenv("KAV_WINDOW")) {
    int x, y, w, h, fs;
    // All five numbers must parse and the size must be in range, or the defaults stand untouched.
    // For example "100,80,1280,960,0" is a window of 1280 x 960 at (100, 80), not fullscreen. The
    // order is the one `shutdown` writes.
    if (std::sscanf(env, "%d,%d,%d,%d,%d", &x, &y, &w, &h, &fs) == 5 && w > 0 && h > 0 && w < 20000 && h < 20000) {
      p.x = x;
      p.y = y;
      p.w = w;
      p.h = h;
      p.fullscreen = fs != 0;
    }
  }
  return p;
}

// Keeps the last rendered page twice: in `rgb_` for screenshots and in the texture `page_` for the
// window. `present` refreshes both, while a resize or an expose only runs `redraw` on the texture,
// so it needs no `Page`. A null `window_` marks the backend as shut down, and the public calls
// that use the window check it first.
class SdlBackend : public Backend {
 public:
  SdlBackend() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    WindowPlacement place = placementFromEnvironment();
    if (place.w == 0) {
      // The largest whole multiple of 640 x 480 that fits the desktop.
      SDL_Rect usable{0, 0, 1280, 960};
      SDL_GetDisplayUsableBounds(0, &usable);
      // A usable desktop of 1920 x 1040 gives min(1904 / 640, 992 / 480) = 2, so the window is
      // 1280 x 960. The outer max keeps the scale at 1 on a desktop too small for one multiple.
      int scale = std::max(1, std::min((usable.w - 16) / kLogicalWidth, (usable.h - 48) / kLogicalHeight));
      place.w = kLogicalWidth * scale;
      place.h = kLogicalHeight * scale;
    }
    window_ = SDL_CreateWindow("KAVALLO", place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
    if (place.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // No vsync: a present happens only when the page changed and must never hold up the game.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kPageWidth, kPageHeight);
    SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
    // Character keys reach `pumpEvents` only as text input events, so text input has to be on.
    SDL_StartTextInput();
    sound_ = std::make_unique<SdlSound>();
    start_ = std::chrono::steady_clock::now();
  }

  ~SdlBackend() override { shutdown(); }

  bool isHeadless() const override { return false; }

  // Counts from the end of the constructor on a steady clock, so setting the system time does not
  // make it jump.
  std::int64_t nowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }

  // May return before the given time, so a caller cannot rely on the full wait having passed. With
  // 20,000 microseconds left it waits 19 ms in the event queue, then sleeps the last stretch of up
  // to 2,000 exactly.
  void sleepUntil(std::int64_t micros) override {
    if (!window_) return;
    for (;;) {
      std::int64_t remaining = micros - nowMicros();
      if (remaining <= 0) return;
      if (remaining > 2000) {
        // Sleep in the event queue so a key or a window event ends the wait at once.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>((remaining - 1000) / 1000)) == 1) return;
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(remaining));
      }
    }
  }

  // Appends keys in the order of their events. `closeRequested` is only ever set to true here, so
  // the caller must clear it beforehand.
  void pumpEvents(std::vector<KeyEvent>& keys, bool& closeRequested) override {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          closeRequested = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw();
          break;
        case SDL_TEXTINPUT:
          // The text is UTF-8, and only its printable ASCII bytes become keys. An accented letter
          // consists of bytes above 127 and yields nothing. A text event carries no modifiers, so
          // the lock states come from SDL's current state.
          for (const char* c = e.text.text; *c; ++c) {
            unsigned char ch = static_cast<unsigned char>(*c);
            if (ch >= 32 && ch < 127) {
              KeyEvent k;
              k.code = KeyCode::Char;
              k.ch = static_cast<char>(ch);
              k.numLock = (SDL_GetModState() & KMOD_NUM) != 0;
              k.capsLock = (SDL_GetModState() & KMOD_CAPS) != 0;
              keys.push_back(k);
            }
          }
          break;
        case SDL_KEYDOWN:
          keyDown(e.key, keys);
          break;
        default:
          break;
      }
    }
  }

  void present(const Page& page) override {
    if (!window_) return;
    // The cursor is painted over the rendered copy, after `renderPage`, so the page itself stays
    // free of it.
    renderPage(page, rgb_);
    if (page.cursorVisible && page.mode == ScreenMode::Graphics) drawCursor(page);
    if (page.cursorVisible && page.mode == ScreenMode::Text) drawCursor(page);
    SDL_UpdateTexture(page_, nullptr, rgb_.data(), kPageWidth * 4);
    redraw();
  }

  void playTone(double hertz, double seconds) override {
    if (sound_) sound_->queueTone(hertz, seconds);
  }

  // Returns the placement in the form `placementFromEnvironment` reads, or an empty string when
  // already shut down, which makes the destructor's call harmless after an explicit one.
  std::string shutdown() override {
    if (!window_) return {};
    int x, y, w, h;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    bool fs = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (fs) {
      // In fullscreen the window size is the desktop's, so the size stored by `toggleFullscreen`
      // is returned instead. It is 0 if no toggle stored one, and then the current size stands.
      w = windowedW_ ? windowedW_ : w;
      h = windowedH_ ? windowedH_ : h;
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d", x, y, w, h, fs ? 1 : 0);
    sound_.reset();
    if (upscaled_) SDL_DestroyTexture(upscaled_);
    // Textures go before their renderer, the renderer before its window, and `SDL_Quit` comes
    // last.
    SDL_DestroyTexture(page_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    return buf;
  }

 private:
  void drawCursor(const Page& page) {
    int x0 = (page.cursorCol - 1) * kCellWidth;
    // The cursor is the bottom two pixel rows of its cell: row 1, column 1 covers x 0 to 7 and y
    // 12 to 13. A cursor past the page edge, such as column 81, is not drawn, as it would write
    // outside its row.
    int y0 = (page.cursorRow - 1) * kCellHeight + kCellHeight - 2;
    if (x0 < 0 || x0 + kCellWidth > kPageWidth || y0 < 0 || y0 + 2 > kPageHeight) return;
    std::uint32_t colour = kPalette[15];
    for (int y = y0; y < y0 + 2; ++y)
      for (int x = x0; x < x0 + kCellWidth; ++x) rgb_[static_cast<std::size_t>(y * kPageWidth + x)] = colour;
  }

  // The page goes up by a whole multiple with sharp pixels, then smoothly into the 4:3
  // letterbox of the window.
  void redraw() {
    int outW, outH;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Output of 1920 x 1080 first gives a height of 1440, which is too tall, so the box becomes
    // 1440 x 1080 with bars of 240 pixels on either side.
    int boxW = outW;
    int boxH = outW * 3 / 4;
    if (boxH > outH) {
      boxH = outH;
      boxW = outH * 4 / 3;
    }
    SDL_Rect box{(outW - boxW) / 2, (outH - boxH) / 2, boxW, boxH};
    // The nearest whole multiple of the page height: sharp pixels without a costly oversized
    // intermediate when the window is small.
    int scale = std::min(8, std::max(1, (boxH + kPageHeight / 2) / kPageHeight));
    // The intermediate texture is rebuilt only when the multiple changes or none exists. If
    // creation fails, this redraw takes the direct path below and the next one tries again.
    if (scale > 1 && (scale != upscale_ || !upscaled_)) {
      if (upscaled_) SDL_DestroyTexture(upscaled_);
      upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kPageWidth * scale, kPageHeight * scale);
      if (upscaled_) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
      upscale_ = scale;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (scale > 1 && upscaled_) {
      // Set on each redraw, because the direct path leaves the same texture on linear scaling.
      SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
      SDL_SetRenderTarget(renderer_, upscaled_);
      SDL_RenderCopy(renderer_, page_, nullptr, nullptr);
      // The target must return to the window before the clear, which also paints the letterbox
      // bars black.
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, upscaled_, nullptr, &box);
    } else {
      // A window about as high as the page: straight into it, smoothly.
      SDL_SetTextureScaleMode(page_, SDL_ScaleModeLinear);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, page_, nullptr, &box);
    }
    SDL_RenderPresent(renderer_);
  }

  void toggleFullscreen() {
    bool fs = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Read before the switch, since afterwards the windowed size can no longer be queried.
    if (!fs) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(window_, fs ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw();
  }

  // A 4:3 screenshot of the page as shown, 640 x 480, into "screenshots" of the game directory.
  void screenshot() {
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    RgbPage shot(static_cast<std::size_t>(kLogicalWidth * kLogicalHeight));
    for (int y = 0; y < kLogicalHeight; ++y) {
      // Page rows are repeated, not blended: shot rows 0 and 1 both take page row 0, and row 479
      // takes row 349. Before the first present `rgb_` is empty and the shot is black.
      int sy = y * kPageHeight / kLogicalHeight;
      for (int x = 0; x < kLogicalWidth; ++x)
        shot[static_cast<std::size_t>(y * kLogicalWidth + x)] = rgb_.empty() ? 0 : rgb_[static_cast<std::size_t>(sy * kPageWidth + x)];
    }
    char name[64];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "screenshots/kavallo-%Y%m%d-%H%M%S", &local);
    std::string path = name;
    // Names resolve to one second, so further shots within it get "-0", "-1" and so on instead of
    // overwriting the first.
    for (int n = 0; std::filesystem::exists(path + ".png"); ++n) path = std::string(name) + "-" + std::to_string(n);
    writePng(path + ".png", shot, kLogicalWidth, kLogicalHeight);
  }

  // Alt+Enter and F12 are consumed here, and their auto-repeats are ignored so that a held key
  // acts once. Other keys pass their repeats on.
  void keyDown(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys) {
    SDL_Scancode sc = key.keysym.scancode;
    Uint16 mod = key.keysym.mod;
    bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
    if (enter && (mod & KMOD_ALT)) {
      if (!key.repeat) toggleFullscreen();
      return;
    }
    if (sc == SDL_SCANCODE_F12) {
      if (!key.repeat) screenshot();
      return;
    }
    KeyEvent k;
    k.numLock = (mod & KMOD_NUM) != 0;
    k.capsLock = (mod & KMOD_CAPS) != 0;
    switch (sc) {
      case SDL_SCANCODE_RETURN:
      case SDL_SCANCODE_KP_ENTER: k.code = KeyCode::Enter; break;
      case SDL_SCANCODE_ESCAPE: k.code = KeyCode::Escape; break;
      case SDL_SCANCODE_BACKSPACE: k.code = KeyCode::Backspace; break;
      case SDL_SCANCODE_TAB: k.code = KeyCode::Tab; break;
      case SDL_SCANCODE_UP: k.code = KeyCode::Up; break;
      case SDL_SCANCODE_DOWN: k.code = KeyCode::Down; break;
      case SDL_SCANCODE_LEFT: k.code = KeyCode::Left; break;
      case SDL_SCANCODE_RIGHT: k.code = KeyCode::Right; break;
      case SDL_SCANCODE_HOME: k.code = KeyCode::Home; break;
      case SDL_SCANCODE_END: k.code = KeyCode::End; break;
      case SDL_SCANCODE_PAGEUP: k.code = KeyCode::PageUp; break;
      case SDL_SCANCODE_PAGEDOWN: k.code = KeyCode::PageDown; break;
      case SDL_SCANCODE_INSERT: k.code = KeyCode::Insert; break;
      case SDL_SCANCODE_DELETE: k.code = KeyCode::Delete; break;
      // With Num Lock on the keypad digits arrive as text; with it off 8 and 2 are arrows.
      case SDL_SCANCODE_KP_8: if (k.numLock) return; k.code = KeyCode::Keypad8; break;
      case SDL_SCANCODE_KP_2: if (k.numLock) return; k.code = KeyCode::Keypad2; break;
      case SDL_SCANCODE_KP_4: if (k.numLock) return; k.code = KeyCode::Left; break;
      case SDL_SCANCODE_KP_6: if (k.numLock) return; k.code = KeyCode::Right; break;
      default:
        if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F11) {
          // Relies on F1 to F11 being consecutive in both enumerations: F3 is offset 2 in each.
          k.code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
          break;
        }
        return;  // printable keys come as text input
    }
    keys.push_back(k);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;
  SDL_Texture* upscaled_ = nullptr;
  // The multiple `upscaled_` was created for.
  int upscale_ = 0;
  int windowedW_ = 0;
  int windowedH_ = 0;
  // The last presented page as 640 x 350 colours, cursor included.
  RgbPage rgb_;
  std::unique_ptr<SdlSound> sound_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace kav
