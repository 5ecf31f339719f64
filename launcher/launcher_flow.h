#pragma once
// The launcher from start to hand-over: the start-up checks, the speed, the title, the name and
// team, the save set of a new or resumed career, and the start of the career menu.
#include <string>
#include <string_view>
#include <vector>

#include "launcher/launcher_state.h"

namespace kav {

class ScreenServices;
class DiskErrorHandler;

inline constexpr std::string_view kMenuProgram = "kavmenu.bin";
inline constexpr std::string_view kTournamentProgram = "kavtourn.bin";
inline constexpr std::size_t kMaxNameLength = 13;

// The whole launcher; it ends by starting "kavmenu.bin" or through the disk-error handler.
void runLauncher(ScreenServices& s, const std::vector<std::string>& args);

// Probes the four save files (all of them, in order); true when every one exists.
bool saveSetComplete(DiskErrorHandler& handler);

// Asks for the name on row 10 until it has at most 13 characters and is not empty, unless a
// saved career (year above 0) may be resumed with an empty name.
std::string enterName(ScreenServices& s, const LauncherState& state);

}  // namespace kav
