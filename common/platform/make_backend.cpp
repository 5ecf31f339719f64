// Chooses the backend of a run: KAV_VIDEO=headless, or the SDL2 window (the default).
#include <stdexcept>
#include <string>

#include "common/platform/headless_backend.h"
#include "common/platform/host/i_environment.h"
#include "common/platform/make_backend.h"
#if KAV_HAVE_SDL
#include "common/platform/sdl/i_sdl_backend.h"
#endif

namespace kav {

std::unique_ptr<Backend> makeBackendFromEnvironment() {
  std::string kind = host::environmentValue("KAV_VIDEO");
  if (kind.empty()) kind = "sdl";
  if (kind == "headless") return std::make_unique<HeadlessBackend>();
  // Checked ahead of the build switch, so a misspelt value gets this message even in a build
  // without SDL. The comparison is exact: "SDL" in capitals is refused.
  if (kind != "sdl") throw std::runtime_error("KAV_VIDEO must be sdl or headless, not " + kind);
#if KAV_HAVE_SDL
  return makeSdlBackend();
#else
  throw std::runtime_error("this build has no window: run with KAV_VIDEO=headless");
#endif
}

int runGameProgram(int argc, char** argv, const ProgramBody& body) {
  // The factory is handed over uncalled, so a bad KAV_VIDEO throws nothing before runProgram is
  // entered.
  return runProgram(argc, argv, makeBackendFromEnvironment, body);
}

}  // namespace kav
