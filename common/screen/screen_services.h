#pragma once
// The one layer through which the programs reach the display, the keyboard, the speaker, the
// clock (with the seed of each program's random generator) and each other. It sits on a backend: the SDL2 window or headless.
#if defined(KAV_RULES_ROOM)
#error "a rule works over the state tables with its draws and decisions passed in, never over the screen services"
#endif
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/harness/harness_settings.h"
#include "common/harness/key_script.h"
#include "common/platform/backend.h"
#include "common/screen_types.h"

namespace kav {

// The drawing pen shared by the macros and the other drawing operations. The position is held
// to 1/256 of a pixel.
struct PenState {
  std::int32_t x256 = 320 * 256 + 128;
  std::int32_t y256 = 175 * 256 + 128;
  int colour = 15;
  int angle = 0;  // turn angle of relative moves, degrees 0-359
  int x() const { return x256 >> 8; }
  int y() const { return y256 >> 8; }
  void moveTo(int px, int py) {  // an absolute move: the fraction becomes one half
    x256 = px * 256 + 128;
    y256 = py * 256 + 128;
  }
};

// Thrown to end the program with an exit code; the program's main turns it into the exit.
struct ProgramExit {
  int code = 0;
};

class ScreenServices {
 public:
  ScreenServices(std::unique_ptr<Backend> backend, HarnessSettings settings);
  ~ScreenServices();
  ScreenServices(const ScreenServices&) = delete;
  ScreenServices& operator=(const ScreenServices&) = delete;

  // --- screen ---
  void setScreenMode(ScreenMode mode);  // clears the screen
  ScreenMode screenMode() const { return page_.mode; }
  void setColor(std::optional<int> foreground, std::optional<int> background = std::nullopt);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  void clearScreen();
  void locate(std::optional<int> row, std::optional<int> column = std::nullopt);
  int cursorRow() const { return row_; }
  int cursorColumn() const { return col_; }
  void printText(std::string_view text, bool endLine = false);
  void tabTo(int column);
  void printNumber(double value, bool endLine = false);
  void printFormatted(std::string_view pattern, const std::vector<double>& values, bool endLine = false);

  // --- drawing (the pen is left where the macros expect it) ---
  void drawLine(int x1, int y1, int x2, int y2, int colour);
  void drawBox(int x1, int y1, int x2, int y2, int colour);
  void fillBox(int x1, int y1, int x2, int y2, int colour);
  void drawEllipse(int cx, int cy, int radius, int colour, std::optional<double> start = std::nullopt,
                   std::optional<double> end = std::nullopt, std::optional<double> aspect = std::nullopt);
  void floodFill(int x, int y, int paint, int border);
  void drawMacro(std::string_view macro);
  PenState& pen() { return pen_; }
  // Open access to the page: the window redraws all of it at the next present.
  Page& page() {
    page_.damage.markAll();
    markDirty();
    return page_;
  }
  const Page& page() const { return page_; }
  // Access to a rectangle of the page's pixels (inclusive, clipped): only its cells are marked
  // for the window, so an overlay drawn there and taken away again costs that area alone.
  Page& pageArea(int x0, int y0, int x1, int y1) {
    page_.damage.markArea(x0, y0, x1, y1);
    markDirty();
    return page_;
  }
  void markDirty() {
    dirty_ = true;
    ++pageVersion_;
  }

  // --- keyboard ---
  std::string pollKey();           // "" when no key is waiting
  std::string waitKey();           // the next key, waiting for it
  void flushKeys();                // takes every waiting key
  // The prompt (and "? " when asked), then an edited line up to Enter, outer blanks stripped.
  // The line stays on the prompt's row: it takes no more characters than fit there, nor more
  // than `longest`, and Backspace puts back what was under the character it erases.
  std::string readLine(std::string_view prompt, bool questionMark = false, std::size_t longest = 255);
  // How a line being typed takes a key: into the line, as the rub-out of its last character, as
  // its end, or not at all.
  enum class LineKey : int { Ignored, Typed, RubOut, End };
  using LineKeys = std::function<LineKey(const std::string& key)>;
  // The same with the keys taken as `keys` says (readLine takes Enter, Backspace and the
  // characters from space to tilde).
  std::string readLine(std::string_view prompt, bool questionMark, std::size_t longest, const LineKeys& keys);
  void setKeyTrap(TrapKey key, std::function<void()> handler);
  void enableKeyTrap(TrapKey key, bool on);
  bool keyTrapEnabled(TrapKey key) const { return trapEnabled_[static_cast<std::size_t>(key)]; }
  // The key's trap may run while another trap's handler waits for keys (the help over the quit
  // question); every other trap waits until the running handler is done.
  void letTrapShowOverTraps(TrapKey key);
  // The next key of any kind, a trapped one included, taken and dropped: the wait of a trap's
  // handler that any key ends (a trap key pressed then does not run its own handler).
  void waitAnyPress();
  // The screen in front of the player, as the help of the program numbers its screens; set by
  // each screen while it waits for its keys.
  void setHelpScreen(int screen) { helpScreen_ = screen; }
  int helpScreen() const { return helpScreen_; }
  // What closing the window does (the default ends the program).
  void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

  // --- speaker ---
  void beep();
  void playTone(double hertz, double ticks);  // ticks of 1/18.2 second

  // --- clock ---
  double secondsSinceMidnight();
  // What a program seeds its one generator with, once, at its start: KAV_SEED when it is set,
  // else the time of day. The generator itself is the program body's (RandomGenerator).
  double startingSeed();
  std::string todayDate();     // "mm-dd-yyyy"
  void delay(int n);           // n passes (at least one) of speedCount microsecond steps
  int speedCount() const { return speedCount_; }
  void setSpeedCount(int count) { speedCount_ = count < 1 ? 1 : count; }
  std::int64_t nowMicros() { return backend_->nowMicros(); }
  bool isHeadless() const { return backend_->isHeadless(); }

  // --- programs ---
  [[noreturn]] void startProgram(std::string_view programFile);
  [[noreturn]] void endProgram(int code);
  // Writes the dump NAME into KAV_DUMP (if it is set).
  void writeShot(const std::string& name);
  const HarnessSettings& harness() const { return settings_; }
  // Whether a key script drives the program, and how many of its keys are left (KeyTypist).
  bool scripted() const { return typist_.active(); }
  std::int64_t scriptKeysLeft() const { return typist_.keysLeft(); }

 private:
  class Probe;
  void deliverKey(const KeyEvent& key);
  void pumpEvents();
  void typistLook();
  void typistInWait();
  std::int64_t presentDue() const;
  void runPendingTraps();
  void presentIfDirty(bool force = false);
  void checkStall();
  void keyTakenNow();
  void putChar(std::uint8_t ch);
  // One text cell as it stands (its character and its 8 x 14 pixels), and put back.
  void saveCell(int row, int col, TextCell& cell, std::uint8_t* pixels) const;
  void restoreCell(int row, int col, const TextCell& cell, const std::uint8_t* pixels);
  void newLine();
  void scrollUp();

  std::unique_ptr<Backend> backend_;
  HarnessSettings settings_;
  KeyTypist typist_;
  Page page_;
  bool dirty_ = true;
  std::uint64_t pageVersion_ = 1;       // changes whenever the page may have changed
  std::uint64_t textVersion_ = 0;       // the version that screenText_ was read from
  std::vector<std::string> screenLines_;  // the visible text, read off the page lazily
  std::int64_t lastPresent_ = -1'000'000;
  int fg_ = 7;
  int bg_ = 0;
  int row_ = 1;
  int col_ = 1;
  PenState pen_;
  std::deque<std::string> keyBuffer_;
  std::array<std::function<void()>, kTrapKeyCount> trapHandler_{};
  std::array<bool, kTrapKeyCount> trapEnabled_{};
  std::deque<TrapKey> pendingTraps_;
  bool inTrap_ = false;
  std::array<bool, kTrapKeyCount> trapOverTraps_{};
  std::array<bool, kTrapKeyCount> trapRunning_{};
  int helpScreen_ = 0;
  bool closeRequested_ = false;
  std::function<void()> closeHandler_;
  int speedCount_ = 1000;
  std::int64_t lastKeyTaken_ = 0;
  int emptyPolls_ = 0;
  double startSecondsOfDay_ = 0;
  std::int64_t startMicros_ = 0;
  std::vector<KeyEvent> eventScratch_;
};

// The host's time of day in seconds.
double realSecondsSinceMidnight();

// Builds the services from the environment and runs a program body, turning its end into the
// harness's exit codes. Every program's main is one call of this.
using ProgramBody = std::function<void(ScreenServices&, const std::vector<std::string>& args)>;
using BackendFactory = std::function<std::unique_ptr<Backend>()>;
int runProgram(int argc, char** argv, const BackendFactory& makeBackend, const ProgramBody& body);

}  // namespace kav
