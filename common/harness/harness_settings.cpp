#include "common/harness/harness_settings.h"

#include <cstdlib>
#include <fstream>
#include <ios>
#include <sstream>

namespace kav {

HarnessSettings HarnessSettings::fromEnvironment() {
  HarnessSettings s;
  if (const char* keys = std::getenv("KAV_KEYS"); keys && *keys) {
    s.keyScriptPath = keys;
    std::ifstream in(keys, std::ios::binary);
    if (!in) throw KeyScriptError(std::string("cannot read the key script ") + keys);
    std::ostringstream text;
    text << in.rdbuf();
    s.scriptText = text.str();
    if (const char* pos = std::getenv("KAV_KEYS_POS"); pos && *pos) s.scriptStart = ScriptPosition::decode(pos);
  }
  if (const char* seed = std::getenv("KAV_SEED"); seed && *seed) {
    char* end = nullptr;
    long long v = std::strtoll(seed, &end, 10);
    if (end && *end == '\0') s.seed = v;
  }
  if (const char* date = std::getenv("KAV_DATE"); date && *date) s.date = date;
  if (const char* dump = std::getenv("KAV_DUMP"); dump && *dump) s.dumpDirectory = dump;
  return s;
}

}  // namespace kav
