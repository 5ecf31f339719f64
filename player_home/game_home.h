#pragma once
// Where a player's career is kept when the game is installed: the player's game directory, in
// the data directory of the player's home. Everything the programs write (the save set, the
// write test, screenshots) goes there; nothing is written beside the installed programs or data.
#include <string>

namespace kav {

struct GameHome {
  std::string directory;  // empty when there is none
  std::string problem;    // why there is none, for the player
};

// $XDG_DATA_HOME/kavallo, or $HOME/.local/share/kavallo when XDG_DATA_HOME is unset or empty. A
// relative XDG_DATA_HOME counts as unset (such a value means nothing wherever the game starts);
// a HOME that is empty or relative gives no directory.
GameHome gameHomeDirectory(const std::string& xdgDataHome, const std::string& home);

// The programs' and the shipped data's directories of an install, found from the path of the
// installed `kavallo` command (so an install moved to another prefix still finds its parts).
struct InstalledLayout {
  std::string programDirectory;  // kavstart, kavmenu.bin and kavtourn.bin
  std::string dataDirectory;     // the data files and kavteams, read only
};
InstalledLayout installedLayout(const std::string& commandPath);

}  // namespace kav
