#include "launcher/command_line.h"

namespace kav {

namespace {

// "-5" or "-.5" is a number (a speed, held in range later); "-x" and "--x" are options.
bool looksLikeOption(const std::string& arg) {
  if (arg.size() < 2 || arg.front() != '-') return false;
  const char next = arg[1];
  return !((next >= '0' && next <= '9') || next == '.');
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.empty() || !looksLikeOption(args.front())) {
    line.words = args;
    return line;
  }
  for (const CommandLineOption& option : kCommandLineOptions) {
    if (args.front() != option.word) continue;
    line.words.assign(args.begin() + 1, args.end());
    if (line.words.size() < option.fewestWords || line.words.size() > option.mostWords) {
      line.action = CommandLineAction::Refused;
      line.problem = std::string(option.word) + " takes " + std::string(option.takes);
      return line;
    }
    line.action = option.action;
    return line;
  }
  line.action = CommandLineAction::Refused;
  line.problem = "there is no option " + args.front();
  return line;
}

std::string commandLineTail(const std::vector<std::string>& args) {
  std::string tail;
  for (const std::string& arg : args) {
    // No blank goes in front of the first argument, so "30" stays "30".
    if (!tail.empty()) tail += ' ';
    tail += arg;
  }
  return tail;
}

namespace {

constexpr const char* kOptionsText =
    "  SPEED      delay-loop steps per millisecond (1-30000) instead of measuring the\n"
    "             machine; larger numbers slow every animation down, smaller speed it up\n"
    "  --friendly TEAM TEAM [OVERS]\n"
    "             play one friendly match between two of the nine teams with their\n"
    "             own elevens, you in charge of the first, of OVERS overs a side (1-50,\n"
    "             50 if left out); a name of two words is quoted or written as one\n"
    "             (\"New Zealand\", new-zealand). Its scorecard is kept in\n"
    "             scorebook/friendlies; no saved career is touched\n"
    "  --nets [OVERS]\n"
    "             a practice innings: bat OVERS overs (1-50, 5 if left out) against one\n"
    "             of the nine sides, running with R exactly as in a match, while a coach\n"
    "             says after each ball into the field whether a run was there and why,\n"
    "             and sums the innings up at the end. No saved career is touched\n"
    "  --simulate N [--seed S]\n"
    "             play N simulated World Cup matches between the nine teams, with no\n"
    "             window and nothing written, and print the game's calibration table\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "In the game: F1 shows the keys of the screen in front of you (any key goes back;\n"
    "the match screen's page tells how running works).\n"
    "F11 switches the window to a readable palette and back (kept for the next start),\n"
    "F12 writes a screenshot, Alt+Enter toggles fullscreen.\n"
    "New to running between the wickets? Bat a practice innings with --nets first.\n";

}  // namespace

std::string usageText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text +=
      " [SPEED]\n"
      "       ";
  text += program;
  text +=
      " --friendly TEAM TEAM [OVERS]\n"
      "       ";
  text += program;
  text +=
      " --nets [OVERS]\n"
      "       ";
  text += program;
  text +=
      " --simulate N [--seed S]\n"
      "Starts KAVALLO, the one-day cricket career game, in the current directory (the game\n"
      "directory with kav.dat, kavteams.dat and kavteams).\n"
      "\n";
  text += kOptionsText;
  return text;
}

std::string installedUsageText() {
  std::string text =
      "Usage: kavallo [SPEED]\n"
      "       kavallo --friendly TEAM TEAM [OVERS]\n"
      "       kavallo --nets [OVERS]\n"
      "       kavallo --simulate N [--seed S]\n"
      "Starts KAVALLO, the one-day cricket career game. The career is kept in the player's\n"
      "game directory, $XDG_DATA_HOME/kavallo (~/.local/share/kavallo when XDG_DATA_HOME is\n"
      "not set), made at the first start; one game at a time plays it.\n"
      "\n";
  text += kOptionsText;
  text += "\nHow to play: man 6 kavallo\n";
  return text;
}

}  // namespace kav
