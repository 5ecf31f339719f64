#pragma once
// How a run is driven: the harness settings read from the environment at start, handed to the
// screen services and on to the next program at a hand-over.
#include <cstdint>
#include <optional>
#include <string>

#include "common/harness/key_script.h"

namespace kav {

// How a run is driven: the harness settings read from the environment at start.
struct HarnessSettings {
  std::string keyScriptPath;                 // KAV_KEYS
  std::string scriptText;                    // its contents
  ScriptPosition scriptStart;                // KAV_KEYS_POS, kept across a hand-over
  std::optional<std::int64_t> seed;          // KAV_SEED
  std::optional<std::string> date;           // KAV_DATE
  std::string dumpDirectory;                 // KAV_DUMP
  static HarnessSettings fromEnvironment();  // raises KeyScriptError for a bad script
};

}  // namespace kav
