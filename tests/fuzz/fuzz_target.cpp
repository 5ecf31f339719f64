// A libFuzzer target for one loader; the build compiles this file once per target with
// KAV_FUZZ_TARGET set to the target's name (tests/fuzz/fuzz_loaders.h lists them).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_loaders.h"

#define KAV_FUZZ_NAME2(x) #x
#define KAV_FUZZ_NAME(x) KAV_FUZZ_NAME2(x)

namespace {

kav::fuzz::Target chosenTarget() {
  for (const kav::fuzz::TargetInfo& info : kav::fuzz::kTargets) {
    if (std::string_view(info.name) == KAV_FUZZ_NAME(KAV_FUZZ_TARGET)) return info.target;
  }
  std::fprintf(stderr, "unknown fuzz target %s\n", KAV_FUZZ_NAME(KAV_FUZZ_TARGET));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kav::fuzz::Target target = chosenTarget();
  std::string broken =
      kav::fuzz::runTarget(target, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "property broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
