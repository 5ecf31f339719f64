#pragma once
// The exit codes of a run, as the harness reads them: a script or a check tells from the code
// alone how a run ended. Every program ends through ProgramExit or runProgram with one of these.

namespace kav {

// The game ended as a player ends it: a quit answered with Y, a dismissal, an error report
// acknowledged by a key, or the last program of a hand-over ending so.
inline constexpr int kExitNormal = 0;
// A failure the game could not report on its screen: an exception out of a program, or a
// hand-over whose next program would not start. Standard error says what.
inline constexpr int kExitFailure = 1;
// The run could not start: the key script cannot be read or parsed (standard error names the
// line), or the video setting or the window cannot be had.
inline constexpr int kExitBadScript = 2;
// The program looked for a key, none was waiting, and the key script had no tokens left.
inline constexpr int kExitScriptRanOut = 3;
// No key was taken for one hour of virtual time.
inline constexpr int kExitStall = 4;

// The ends after which the program writes the dump "last" into KAV_DUMP.
constexpr bool writesLastDump(int code) {
  return code == kExitNormal || code == kExitScriptRanOut || code == kExitStall;
}

}  // namespace kav
