// The keyboard half of the services: the key buffer, the key traps that run between two steps
// of the running code, line input, and the typist of a key script.
#include <cctype>
#include <cstdint>
#include <functional>

#include "common/harness/exit_codes.h"
#include "common/screen/key_map.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"

namespace kav {

namespace {
constexpr std::int64_t kStallMicros = 3600LL * 1'000'000;
constexpr std::int64_t kPresentIntervalMicros = 8'000;
}  // namespace

// The typist's view of the screen: visible text (read off the page only after it changed) and
// the dumps.
class ScreenServices::Probe : public ScreenProbe {
 public:
  explicit Probe(ScreenServices& s) : s_(s) {}
  bool textVisible(const std::string& utf8) override {
    if (s_.textVersion_ != s_.pageVersion_) {
      ScreenText text = readScreenText(s_.page_);
      s_.screenLines_.assign(text.lines.begin(), text.lines.end());
      s_.textVersion_ = s_.pageVersion_;
    }
    for (const auto& line : s_.screenLines_)
      if (line.find(utf8) != std::string::npos) return true;
    return false;
  }
  void writeShot(const std::string& name) override { s_.writeShot(name); }

 private:
  ScreenServices& s_;
};

void ScreenServices::writeShot(const std::string& name) {
  if (settings_.dumpDirectory.empty()) return;
  writeDump(settings_.dumpDirectory, name, page_);
}

void ScreenServices::deliverKey(const KeyEvent& key) {
  MappedKey mapped = mapKey(key);
  if (mapped.trap && trapEnabled_[static_cast<std::size_t>(*mapped.trap)] &&
      trapHandler_[static_cast<std::size_t>(*mapped.trap)]) {
    pendingTraps_.push_back(*mapped.trap);
    return;
  }
  if (!mapped.text.empty()) keyBuffer_.push_back(std::move(mapped.text));
}

void ScreenServices::pumpEvents() {
  eventScratch_.clear();
  bool close = false;
  backend_->pumpEvents(eventScratch_, close);
  for (const auto& e : eventScratch_) deliverKey(e);
  if (close) closeRequested_ = true;
  presentIfDirty();
  if (closeRequested_ && !inTrap_) {
    closeRequested_ = false;
    if (closeHandler_) {
      inTrap_ = true;
      std::function<void()> handler = closeHandler_;  // it may install another close handler
      handler();
      inTrap_ = false;
    } else {
      endProgram(kExitNormal);
    }
  }
}

void ScreenServices::presentIfDirty(bool force) {
  if (!dirty_ || backend_->isHeadless()) return;
  std::int64_t now = backend_->nowMicros();
  if (!force && now - lastPresent_ < kPresentIntervalMicros) return;
  backend_->present(page_);
  page_.damage.clear();
  dirty_ = false;
  lastPresent_ = now;
}

std::int64_t ScreenServices::presentDue() const {
  if (!dirty_ || backend_->isHeadless()) return INT64_MAX;
  return lastPresent_ + kPresentIntervalMicros;
}

void ScreenServices::keyTakenNow() {
  lastKeyTaken_ = backend_->nowMicros();
  if (keyBuffer_.empty() && pendingTraps_.empty()) typist_.keyTaken(lastKeyTaken_ / 1000);
}

void ScreenServices::typistLook() {
  if (!typist_.active() || !keyBuffer_.empty() || !pendingTraps_.empty()) return;
  Probe probe(*this);
  KeyTypist::Look look = typist_.onEmptyLook(backend_->nowMicros() / 1000, probe);
  if (look.outcome == KeyTypist::Outcome::Press) {
    deliverKey(look.key);
  } else if (look.outcome == KeyTypist::Outcome::Exhausted && backend_->isHeadless()) {
    endProgram(kExitScriptRanOut);
  }
}

void ScreenServices::typistInWait() {
  // A wait does not look at the keyboard, so the typist presses nothing that would wait in the
  // buffer; only a key that an enabled trap takes at once arrives during it.
  if (!typist_.active() || !keyBuffer_.empty() || !pendingTraps_.empty()) return;
  auto trapTakes = [this](const KeyEvent& key) {
    MappedKey mapped = mapKey(key);
    if (!mapped.trap) return false;
    auto i = static_cast<std::size_t>(*mapped.trap);
    return trapEnabled_[i] && static_cast<bool>(trapHandler_[i]);
  };
  KeyTypist::Look look = typist_.onWaitWithoutLook(backend_->nowMicros() / 1000, trapTakes);
  if (look.outcome == KeyTypist::Outcome::Press) deliverKey(look.key);
}

void ScreenServices::checkStall() {
  if (!backend_->isHeadless()) return;
  if (backend_->nowMicros() - lastKeyTaken_ > kStallMicros) endProgram(kExitStall);
}

void ScreenServices::runPendingTraps() {
  while (!pendingTraps_.empty()) {
    const TrapKey key = pendingTraps_.front();
    const auto i = static_cast<std::size_t>(key);
    // Inside a trap's handler only a trap that shows over the others (the help) runs, and never
    // inside itself; any other waits until the handler is done.
    if (inTrap_ && (!trapOverTraps_[i] || trapRunning_[i])) return;
    pendingTraps_.pop_front();
    keyTakenNow();
    // A copy runs: a handler may install another for its own key while it is still running.
    std::function<void()> handler = trapHandler_[i];
    if (!handler || !trapEnabled_[i]) continue;
    const bool wasInTrap = inTrap_;
    inTrap_ = true;
    trapRunning_[i] = true;
    try {
      handler();
    } catch (...) {
      inTrap_ = wasInTrap;
      trapRunning_[i] = false;
      throw;
    }
    inTrap_ = wasInTrap;
    trapRunning_[i] = false;
  }
}

void ScreenServices::letTrapShowOverTraps(TrapKey key) { trapOverTraps_[static_cast<std::size_t>(key)] = true; }

void ScreenServices::setKeyTrap(TrapKey key, std::function<void()> handler) {
  trapHandler_[static_cast<std::size_t>(key)] = std::move(handler);
}

void ScreenServices::enableKeyTrap(TrapKey key, bool on) { trapEnabled_[static_cast<std::size_t>(key)] = on; }

std::string ScreenServices::pollKey() {
  pumpEvents();
  runPendingTraps();
  if (!keyBuffer_.empty()) {
    std::string key = std::move(keyBuffer_.front());
    keyBuffer_.pop_front();
    emptyPolls_ = 0;
    keyTakenNow();
    return key;
  }
  typistLook();
  runPendingTraps();
  checkStall();
  // An empty look takes a moment, as a real polling loop does; a window waits for events
  // instead of spinning when the program keeps looking.
  std::int64_t now = backend_->nowMicros();
  if (backend_->isHeadless()) backend_->sleepUntil(now + 1000);
  else if (++emptyPolls_ > 1) backend_->sleepUntil(now + (emptyPolls_ > 20 ? 20'000 : 1000));
  return {};
}

void ScreenServices::waitAnyPress() {
  for (;;) {
    pumpEvents();
    if (!keyBuffer_.empty()) {
      keyBuffer_.pop_front();
      emptyPolls_ = 0;
      keyTakenNow();
      return;
    }
    if (!pendingTraps_.empty()) {
      pendingTraps_.pop_front();
      keyTakenNow();
      return;
    }
    typistLook();
    if (!keyBuffer_.empty() || !pendingTraps_.empty()) continue;
    checkStall();
    std::int64_t now = backend_->nowMicros();
    if (backend_->isHeadless()) backend_->sleepUntil(now + 1000);
    else backend_->sleepUntil(now + 20'000);
  }
}

std::string ScreenServices::waitKey() {
  for (;;) {
    std::string key = pollKey();
    if (!key.empty()) return key;
  }
}

void ScreenServices::flushKeys() {
  while (!pollKey().empty()) {
  }
}

std::string ScreenServices::readLine(std::string_view prompt, bool questionMark, std::size_t longest) {
  return readLine(prompt, questionMark, longest, [](const std::string& key) {
    if (key == keys::kEnter) return LineKey::End;
    if (key == keys::kBackspace) return LineKey::RubOut;
    if (key.size() != 1) return LineKey::Ignored;
    const auto ch = static_cast<unsigned char>(key[0]);
    return ch < 32 || ch > 126 ? LineKey::Ignored : LineKey::Typed;
  });
}

std::string ScreenServices::readLine(std::string_view prompt, bool questionMark, std::size_t longest,
                                     const LineKeys& keys) {
  printText(prompt);
  if (questionMark) printText("? ");
  // A line cannot wrap: it takes no more characters than fit on the row it starts on, and each
  // typed character keeps what was under it, so Backspace puts the row back as it was.
  struct Under {
    TextCell cell;
    std::array<std::uint8_t, kCellWidth * kCellHeight> pixels{};
  };
  std::vector<Under> under;
  std::string line;
  // A trap that runs while the line waits (the quit question of F9) prints elsewhere, in its own
  // colour: the line goes on where it stands, in the colour it began in.
  const int lineRow = row_;
  int lineCol = col_;
  const int lineColour = fg_;
  page_.cursorVisible = true;
  for (;;) {
    page_.cursorRow = lineRow;
    page_.cursorCol = lineCol;
    const std::string key = waitKey();
    row_ = lineRow;
    col_ = lineCol;
    if (fg_ != lineColour) setColor(lineColour);
    const LineKey taken = keys(key);
    if (taken == LineKey::End) break;
    if (taken == LineKey::RubOut) {
      if (line.empty()) continue;
      line.pop_back();
      lineCol = --col_;
      restoreCell(row_, col_, under.back().cell, under.back().pixels.data());
      under.pop_back();
      continue;
    }
    if (taken != LineKey::Typed || key.size() != 1) continue;
    const auto ch = static_cast<unsigned char>(key[0]);
    if (col_ > kTextCols || line.size() >= longest) continue;
    Under saved;
    saveCell(row_, col_, saved.cell, saved.pixels.data());
    under.push_back(saved);
    line += static_cast<char>(ch);
    putChar(ch);
    lineCol = col_;
  }
  page_.cursorVisible = false;
  markDirty();
  newLine();
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

void ScreenServices::saveCell(int row, int col, TextCell& cell, std::uint8_t* pixels) const {
  cell = page_.cells[(row - 1) * kTextCols + col - 1];
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      pixels[y * kCellWidth + x] = page_.pixels[((row - 1) * kCellHeight + y) * kPageWidth + (col - 1) * kCellWidth + x];
}

void ScreenServices::restoreCell(int row, int col, const TextCell& cell, const std::uint8_t* pixels) {
  page_.cells[(row - 1) * kTextCols + col - 1] = cell;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      page_.pixels[((row - 1) * kCellHeight + y) * kPageWidth + (col - 1) * kCellWidth + x] = pixels[y * kCellWidth + x];
  page_.damage.markCell(row, col);
  markDirty();
}

}  // namespace kav
