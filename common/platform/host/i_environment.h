#pragma once
// The host's environment variables: how a headless run is driven (KAV_VIDEO, KAV_KEYS, ...) and
// what one program hands to the next it starts (KAV_KEYS_POS, KAV_WINDOW).
#include <string>

namespace kav::host {

// The value of the variable; empty when it is not set (an empty value means the same).
std::string environmentValue(const std::string& name);

// Sets the variable for this process and the programs it starts, replacing any value.
void setEnvironmentValue(const std::string& name, const std::string& value);

// True when the error output is a terminal a person watches (a progress line is for him; a
// file or a pipe gets none).
bool errorOutputIsTerminal();

}  // namespace kav::host
