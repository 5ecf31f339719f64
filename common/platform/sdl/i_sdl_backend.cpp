// The SDL2 backend: a resizable window showing the 640 x 350 page stretched to 4:3 and
// letterboxed, sharp (nearest-neighbour to an integer multiple, then smooth to the window);
// keys with their lock states; tones from an audio callback; Alt+Enter for fullscreen, F12 for
// a screenshot and F11 for the readable palette (the page's colours shown lighter or darker so
// that every text stands out; the page itself keeps the game's colours). The palette chosen is
// handed to the next program with the window's place and kept in the game directory's
// "kavwindow.cfg" for the next start.
//
// The page reaches the window one of two ways. Without a graphics card the cells drawn since
// the last present are scaled in software straight into the window's own pixels and only those
// rectangles are sent to the display; a GL renderer on such a machine is a software rasteriser
// that redraws the whole window each time and costs 55 MB. With a graphics card the renderer
// takes the changed rectangles into its texture and scales the page on the card.
// KAV_RENDER=software or KAV_RENDER=renderer (or SDL_RENDER_DRIVER) forces one of them.
#include "common/platform/sdl/i_sdl_backend.h"

#include <SDL.h>
#include <unistd.h>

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

#include "common/platform/host/i_files.h"
#include "common/platform/sdl/i_sdl_sound.h"
#include "common/platform/sdl/x11_wakeup_errors.h"
#include "common/platform/window_scaler.h"
#include "common/screen/page_damage.h"
#include "common/screen/readable_palette.h"
#include "common/screen/screen_dump.h"

namespace kav {

namespace {

constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

struct WindowPlacement {
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int w = 0;
  int h = 0;
  bool fullscreen = false;
  bool paletteHandedOver = false;
  PaletteChoice palette = PaletteChoice::Game;
};

// The window as the program before this one left it: "x,y,w,h,fullscreen[,palette]".
WindowPlacement placementFromEnvironment() {
  WindowPlacement p;
  if (const char* env = std::getenv("KAV_WINDOW")) {
    int x, y, w, h, fs, pal = 0;
    const int fields = std::sscanf(env, "%d,%d,%d,%d,%d,%d", &x, &y, &w, &h, &fs, &pal);
    if (fields >= 5 && w > 0 && h > 0 && w < 20000 && h < 20000) {
      p.x = x;
      p.y = y;
      p.w = w;
      p.h = h;
      p.fullscreen = fs != 0;
    }
    if (fields == 6) {
      p.paletteHandedOver = true;
      p.palette = pal == 1 ? PaletteChoice::Readable : PaletteChoice::Game;
    }
  }
  return p;
}

// Whether a window opened at a place has its frame there rather than its inside (X11's window
// managers place the frame; Windows and macOS place the inside).
bool placesFrame() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "x11";
}

// The palette a player chose in an earlier game, kept in the game directory.
constexpr const char* kWindowSettingsFile = "kavwindow.cfg";
constexpr std::string_view kReadableSetting = "palette readable\n";
constexpr std::string_view kGameSetting = "palette game\n";

PaletteChoice rememberedPalette() {
  std::string text;
  if (!host::readWholeFile(kWindowSettingsFile, 256, text).ok()) return PaletteChoice::Game;
  return text.rfind("palette readable", 0) == 0 ? PaletteChoice::Readable : PaletteChoice::Game;
}

void rememberPalette(PaletteChoice choice) {
  const auto written =
      host::writeWholeFile(kWindowSettingsFile, choice == PaletteChoice::Readable ? kReadableSetting : kGameSetting);
  if (!written.ok()) std::fprintf(stderr, "the palette chosen is not kept for the next start (%s)\n", kWindowSettingsFile);
}

enum class RenderPath { Software, Renderer };

// A graphics card the renderer could use: a render node we may open.
bool haveGpuRenderNode() {
  for (int n = 128; n < 136; ++n) {
    std::string node = "/dev/dri/renderD" + std::to_string(n);
    if (access(node.c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

struct PathChoice {
  RenderPath path = RenderPath::Software;
  bool forced = false;  // by the player, not by looking for a card
};

PathChoice chooseRenderPath() {
  if (const char* kind = std::getenv("KAV_RENDER"); kind && *kind) {
    if (std::string(kind) == "software") return {RenderPath::Software, true};
    if (std::string(kind) == "renderer") return {RenderPath::Renderer, true};
    throw std::runtime_error(std::string("KAV_RENDER must be software or renderer, not ") + kind);
  }
  if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) return {RenderPath::Renderer, true};
  return {haveGpuRenderNode() ? RenderPath::Renderer : RenderPath::Software, false};
}

// True when the renderer draws with a rasteriser on the processor (a GL library without a
// card behind it, or SDL's own software renderer).
bool rendererRunsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    auto [path, forced] = chooseRenderPath();
    // The window's own pixels go straight to the display, not through a GL texture.
    if (path == RenderPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Before SDL opens the display: SDL keeps the handler it finds and puts it back when it
    // closes, and the late error arrives while it closes.
    passLateWakeupErrors();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    place_ = placementFromEnvironment();
    palette_ = place_.paletteHandedOver ? place_.palette : rememberedPalette();
    if (place_.w == 0) {
      // The largest whole multiple of 640 x 480 that fits the desktop.
      SDL_Rect usable{0, 0, 1280, 960};
      SDL_GetDisplayUsableBounds(0, &usable);
      int scale = std::max(1, std::min((usable.w - 16) / kLogicalWidth, (usable.h - 48) / kLogicalHeight));
      place_.w = kLogicalWidth * scale;
      place_.h = kLogicalHeight * scale;
    }
    openWindow(path);
    // A card that turns out to be drawn by the processor is slower than the software path.
    if (path == RenderPath::Renderer && !forced && rendererRunsOnProcessor(renderer_)) {
      closeWindow();
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      openWindow(RenderPath::Software);
    }
    SDL_StartTextInput();
    sound_ = std::make_unique<SdlSound>();
    start_ = std::chrono::steady_clock::now();
  }

  ~SdlBackend() override { shutdown(); }

  bool isHeadless() const override { return false; }

  std::int64_t nowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }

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
    shownPage_ = &page;
    std::vector<PixelRect> areas;
    if (rgb_.empty()) {
      areas.push_back(PixelRect{0, 0, kPageWidth, kPageHeight});
    } else {
      areas = damageRects(page.damage);
    }
    // The cursor is drawn over the page: its old cell and its new one are shown again.
    CursorCell cursor = cursorOf(page);
    if (!(cursor == drawnCursor_)) {
      if (drawnCursor_.visible) areas.push_back(cellRect(drawnCursor_));
      if (cursor.visible) areas.push_back(cellRect(cursor));
      drawnCursor_ = cursor;
    }
    if (areas.empty()) return;
    for (const PixelRect& area : areas) renderPageArea(page, area, rgb_, palette_);
    if (cursor.visible) drawCursor(cursor);
    if (firstFrame_) logFirstFrame();
    if (path_ == RenderPath::Software) {
      showAreas(areas);
    } else {
      for (const PixelRect& area : areas) {
        SDL_Rect r{area.x, area.y, area.w, area.h};
        SDL_UpdateTexture(page_, &r, rgb_.data() + area.y * kPageWidth + area.x, kPageWidth * 4);
      }
      redraw();
    }
  }

  void playTone(double hertz, double seconds) override {
    if (sound_) sound_->queueTone(hertz, seconds);
  }

  std::string shutdown() override {
    if (!window_) return {};
    int x, y, w, h;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // The place is read as the game's area inside the frame, but on X11 a new window's place
    // is where the window manager puts its frame: the frame's corner goes on, or every
    // hand-over would move the window down by the title bar.
    int top = 0, left = 0;
    if (placesFrame() && SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
      x -= left;
      y -= top;
    }
    bool fs = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (fs) {
      w = windowedW_ ? windowedW_ : w;
      h = windowedH_ ? windowedH_ : h;
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d,%d", x, y, w, h, fs ? 1 : 0,
                  palette_ == PaletteChoice::Readable ? 1 : 0);
    sound_.reset();
    closeWindow();
    SDL_Quit();
    return buf;
  }

 private:
  struct CursorCell {
    bool visible = false;
    int row = 0;
    int col = 0;
    bool operator==(const CursorCell&) const = default;
  };

  void openWindow(RenderPath path) {
    path_ = path;
    // The title bar names the one key a newcomer needs first; the game's screens never do.
    window_ = SDL_CreateWindow("KAVALLO \u2014 F1 help", place_.x, place_.y, place_.w, place_.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
    if (place_.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (path == RenderPath::Software) {
      SDL_Surface* surface = SDL_GetWindowSurface(window_);
      if (surface && surface->format->BytesPerPixel == 4) return;
      // A display of fewer colours: the renderer converts for it.
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      openWindow(RenderPath::Renderer);
      return;
    }
    // No vsync: a present happens only when the page changed and must never hold up the game.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kPageWidth, kPageHeight);
    SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  }

  void closeWindow() {
    if (upscaled_) SDL_DestroyTexture(upscaled_);
    if (page_) SDL_DestroyTexture(page_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    upscaled_ = nullptr;
    page_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    upscale_ = 0;
  }

  // The time of the first frame (microseconds of the real-time clock) into the file
  // KAV_FIRST_FRAME_LOG names, for bench/window_bench.sh.
  void logFirstFrame() {
    firstFrame_ = false;
    const char* path = std::getenv("KAV_FIRST_FRAME_LOG");
    if (!path || !*path) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (std::FILE* f = std::fopen(path, "a")) {
      std::fprintf(f, "%lld\n", static_cast<long long>(ts.tv_sec) * 1'000'000LL + ts.tv_nsec / 1000);
      std::fclose(f);
    }
  }

  static CursorCell cursorOf(const Page& page) {
    CursorCell c;
    c.visible = page.cursorVisible && page.cursorCol >= 1 && page.cursorCol <= kTextCols && page.cursorRow >= 1 &&
                page.cursorRow <= kTextRows;
    if (c.visible) {
      c.row = page.cursorRow;
      c.col = page.cursorCol;
    }
    return c;
  }

  static PixelRect cellRect(const CursorCell& c) {
    return PixelRect{(c.col - 1) * kCellWidth, (c.row - 1) * kCellHeight, kCellWidth, kCellHeight};
  }

  void drawCursor(const CursorCell& cursor) {
    int x0 = (cursor.col - 1) * kCellWidth;
    int y0 = (cursor.row - 1) * kCellHeight + kCellHeight - 2;
    std::uint32_t colour = textColourOf(palette_, kWhite);
    for (int y = y0; y < y0 + 2; ++y)
      for (int x = x0; x < x0 + kCellWidth; ++x) rgb_[y * kPageWidth + x] = colour;
  }

  // The software path: the window's pixels and how they hold a colour; false when the window
  // has none we can draw in.
  bool windowPixels(SDL_Surface*& surface, PixelLayout& layout) {
    surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat* f = surface->format;
    layout.redShift = f->Rshift;
    layout.greenShift = f->Gshift;
    layout.blueShift = f->Bshift;
    layout.fixedBits = f->Amask;
    return true;
  }

  // Scales the given page areas into the window's pixels and sends just those to the display.
  void showAreas(const std::vector<PixelRect>& areas) {
    SDL_Surface* surface = nullptr;
    PixelLayout layout;
    if (!windowPixels(surface, layout)) return;
    if (scaler_.setWindowSize(surface->w, surface->h)) {
      redraw();
      return;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    std::vector<SDL_Rect> shown;
    for (const PixelRect& area : areas) {
      PixelRect r = scaler_.drawArea(rgb_.data(), area, static_cast<std::uint32_t*>(surface->pixels),
                                     surface->pitch / 4, layout);
      if (r.w > 0 && r.h > 0) shown.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
  }

  // Shows the whole window again: after a resize, an expose, or on every present of the
  // renderer path.
  void redraw() {
    if (path_ == RenderPath::Software) {
      SDL_Surface* surface = nullptr;
      PixelLayout layout;
      if (!windowPixels(surface, layout)) return;
      scaler_.setWindowSize(surface->w, surface->h);
      if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      if (!rgb_.empty())
        scaler_.drawArea(rgb_.data(), PixelRect{0, 0, kPageWidth, kPageHeight},
                         static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, layout);
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      SDL_UpdateWindowSurface(window_);
      return;
    }
    redrawRenderer();
  }

  // The page goes up by a whole multiple with sharp pixels, then smoothly into the 4:3
  // letterbox of the window.
  void redrawRenderer() {
    int outW, outH;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    PixelRect lb = letterboxOf(outW, outH);
    SDL_Rect box{lb.x, lb.y, lb.w, lb.h};
    // The nearest whole multiple of the page height: sharp pixels without a costly oversized
    // intermediate when the window is small.
    int scale = sharpMultipleFor(lb.h);
    if (scale > 1 && (scale != upscale_ || !upscaled_)) {
      if (upscaled_) SDL_DestroyTexture(upscaled_);
      upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kPageWidth * scale, kPageHeight * scale);
      if (upscaled_) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
      upscale_ = scale;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (scale > 1 && upscaled_) {
      SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
      SDL_SetRenderTarget(renderer_, upscaled_);
      SDL_RenderCopy(renderer_, page_, nullptr, nullptr);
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

  // F11: the other palette, the whole page shown again in it, and the choice kept.
  void togglePalette() {
    palette_ = palette_ == PaletteChoice::Readable ? PaletteChoice::Game : PaletteChoice::Readable;
    rememberPalette(palette_);
    if (!shownPage_) return;
    const PixelRect whole{0, 0, kPageWidth, kPageHeight};
    renderPageArea(*shownPage_, whole, rgb_, palette_);
    if (drawnCursor_.visible) drawCursor(drawnCursor_);
    if (path_ == RenderPath::Software) {
      showAreas({whole});
    } else {
      SDL_UpdateTexture(page_, nullptr, rgb_.data(), kPageWidth * 4);
      redraw();
    }
  }

  void toggleFullscreen() {
    bool fs = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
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
      int sy = y * kPageHeight / kLogicalHeight;
      for (int x = 0; x < kLogicalWidth; ++x)
        shot[y * kLogicalWidth + x] = rgb_.empty() ? 0 : rgb_[sy * kPageWidth + x];
    }
    char name[64];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "screenshots/kavallo-%Y%m%d-%H%M%S", &local);
    std::string path = name;
    for (int n = 0; std::filesystem::exists(path + ".png"); ++n) path = std::string(name) + "-" + std::to_string(n);
    writePng(path + ".png", shot, kLogicalWidth, kLogicalHeight);
  }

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
    if (sc == SDL_SCANCODE_F11) {
      if (!key.repeat) togglePalette();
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
        if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) {
          k.code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
          break;
        }
        return;  // printable keys come as text input
    }
    keys.push_back(k);
  }

  WindowPlacement place_;
  PaletteChoice palette_ = PaletteChoice::Game;
  const Page* shownPage_ = nullptr;  // the page of the last present: the services keep it for the run
  RenderPath path_ = RenderPath::Software;
  PageScaler scaler_;
  CursorCell drawnCursor_;
  bool firstFrame_ = true;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;
  SDL_Texture* upscaled_ = nullptr;
  int upscale_ = 0;
  int windowedW_ = 0;
  int windowedH_ = 0;
  RgbPage rgb_;
  std::unique_ptr<SdlSound> sound_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace kav
