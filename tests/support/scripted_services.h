#pragma once
// Screen services without a window for the tests of screens: a headless backend fed by a key
// script, a seed for the program's generator, dumps written where the test reads them; one
// screen run until it returns or the program ends; and a program's whole flow run in-process.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/harness/harness_settings.h"
#include "common/platform/backend.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"

namespace kav::test {

// Headless services reading keys from `script`, the generator as a program has it before its
// seeding; in `mode` when one is given.
std::unique_ptr<ScreenServices> headlessServices(const std::string& script = "",
                                                 std::optional<ScreenMode> mode = std::nullopt);

// Headless services reading keys from `script` (the harness's key-script language), with `seed`
// as the starting seed a program's generator takes (as KAV_SEED gives it).
std::unique_ptr<ScreenServices> makeScriptedServices(const std::string& script, std::int64_t seed = 7);

// With the starting seed 7, fed by the key script, with dumps written to `dumpDirectory`. The script closes
// with a short wait, so that even a script without keys has a typist and a screen that waits
// past its end ends with kExitScriptRanOut (not with a stall).
std::unique_ptr<ScreenServices> scriptedServices(const std::string& script, const std::string& dumpDirectory = "");

// A headless screen whose window is closed at the first look at the keyboard at which `when`
// holds (the page showing a text, a number of looks gone by).
class ClosingWindowBackend : public HeadlessBackend {
 public:
  explicit ClosingWindowBackend(std::function<bool()> when) : when_(std::move(when)) {}
  void pumpEvents(std::vector<KeyEvent>& keys, bool& closeRequested) override;

 private:
  std::function<bool()> when_;
};

// What runScreen returns when the screen returned instead of ending the program.
inline constexpr int kScreenReturned = -1;

// Runs a screen until it returns (kScreenReturned) or the program ends, e.g. with
// kExitScriptRanOut when the script has run out while the screen waits for a key (its exit code).
int runScreen(const std::function<void()>& screen);

// Runs a program's flow (runCareerMenu, runLauncher with its arguments, ...) in this process on
// services made with `settings` over `backend` (a plain headless one when none is given), in the
// current directory: the exit code the program ends with, or kScreenReturned when the flow
// returned. A flow that seeds its generator takes the seed of `settings`.
int runFlow(const std::function<void(ScreenServices&)>& flow, const HarnessSettings& settings = {},
            std::unique_ptr<Backend> backend = nullptr);

}  // namespace kav::test
