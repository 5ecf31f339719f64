/*
 * Builds a run's settings from environment variables; an unset or empty one leaves its default. A
 * script that cannot be read throws KeyScriptError, and the start position is looked up only when
 * a script is named.
 */
#include "common/harness/harness_settings.h"

#include <cstdlib>

#include "common/platform/host/i_environment.h"
#include "common/platform/host/i_files.h"

namespace kav {

HarnessSettings HarnessSettings::fromEnvironment() {
  HarnessSettings s;
  if (std::string keys = host::environmentValue("KAV_KEYS"); !keys.empty()) {
    s.keyScriptPath = keys;
    if (host::readToEnd(keys, s.scriptText)) throw KeyScriptError("cannot read the key script " + keys);
    if (std::string pos = host::environmentValue("KAV_KEYS_POS"); !pos.empty()) {
      s.scriptStart = ScriptPosition::decode(pos);
    }
  }
  if (std::string seed = host::environmentValue("KAV_SEED"); !seed.empty()) {
    char* end = nullptr;
    long long v = std::strtoll(seed.c_str(), &end, 10);
    // The whole text must be a number: "12x" stops at the x and leaves the seed unchanged.
    if (end && *end == '\0') s.seed = v;
  }
  if (std::string date = host::environmentValue("KAV_DATE"); !date.empty()) s.date = date;
  if (std::string dump = host::environmentValue("KAV_DUMP"); !dump.empty()) s.dumpDirectory = dump;
  return s;
}

}  // namespace kav
