#pragma once
// Screen services without a window for the tests of screens: a headless backend fed by a key
// script, a seed for the program's generator, dumps written where the test reads them; and one
// screen run until it returns or the program ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/screen/screen_services.h"

namespace kav::test {

// Headless services reading keys from `script`, the generator as a program has it before its
// seeding; in `mode` when one is given.
std::unique_ptr<ScreenServices> headlessServices(const std::string& script = "",
                                                 std::optional<ScreenMode> mode = std::nullopt);

// Headless services reading keys from `script` (the harness's key-script language), seeded.
std::unique_ptr<ScreenServices> makeScriptedServices(const std::string& script, double seed = 7);

// Seeded with 7, fed by the key script, with dumps written to `dumpDirectory`. The script closes
// with a short wait, so that even a script without keys has a typist and a screen that waits
// past its end ends with kExitScriptRanOut (not with a stall).
std::unique_ptr<ScreenServices> scriptedServices(const std::string& script, const std::string& dumpDirectory = "");

// What runScreen returns when the screen returned instead of ending the program.
inline constexpr int kScreenReturned = -1;

// Runs a screen until it returns (kScreenReturned) or the program ends, e.g. with
// kExitScriptRanOut when the script has run out while the screen waits for a key (its exit code).
int runScreen(const std::function<void()>& screen);

}  // namespace kav::test
