/*
 * Builds screen services over a headless backend with keys from a script, and runs screens or
 * whole flows down to a plain number. The program's end arrives as a ProgramExit exception, which
 * the runners turn into its exit code so that the test process goes on. Other exceptions pass
 * through to the test.
 */
#include "tests/support/scripted_services.h"

#include "common/harness/exit_codes.h"
#include "common/harness/harness_settings.h"

namespace kav::test {

std::unique_ptr<ScreenServices> headlessServices(const std::string& script, std::optional<ScreenMode> mode) {
  HarnessSettings settings;
  settings.scriptText = script;
  auto s = std::make_unique<ScreenServices>(std::make_unique<HeadlessBackend>(), settings);
  if (mode) s->setScreenMode(*mode);
  return s;
}

std::unique_ptr<ScreenServices> makeScriptedServices(const std::string& script, std::int64_t seed) {
  HarnessSettings settings;
  settings.scriptText = script;
  settings.seed = seed;
  return std::make_unique<ScreenServices>(std::make_unique<HeadlessBackend>(), settings);
}

std::unique_ptr<ScreenServices> scriptedServices(const std::string& script, const std::string& dumpDirectory) {
  HarnessSettings settings;
  settings.scriptText = script + "\n<wait 1>\n";
  settings.dumpDirectory = dumpDirectory;
  settings.seed = 7;
  return std::make_unique<ScreenServices>(std::make_unique<HeadlessBackend>(), settings);
}

// Adds no keys, and only ever raises the close request, leaving it as it was while the condition
// does not hold.
void ClosingWindowBackend::pumpEvents(std::vector<KeyEvent>&, bool& closeRequested) {
  if (when_()) closeRequested = true;
}

int runScreen(const std::function<void()>& screen) {
  try {
    screen();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return kScreenReturned;
}

int runFlow(const std::function<void(ScreenServices&)>& flow, const HarnessSettings& settings,
            std::unique_ptr<Backend> backend) {
  if (!backend) backend = std::make_unique<HeadlessBackend>();
  try {
    // Made inside the try, so a ProgramExit thrown while the services are being built gives its
    // code too.
    ScreenServices s(std::move(backend), settings);
    flow(s);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return kScreenReturned;
}

}  // namespace kav::test
