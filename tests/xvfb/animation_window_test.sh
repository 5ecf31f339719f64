#!/usr/bin/env bash
# The window answers while the title animation runs: F12 writes a screenshot, Alt+Enter goes to
# fullscreen and back, and closing the window ends the program. The keys go once the animation
# runs: the title looks at the keyboard first in its animation, where a key script's <shot>
# makes the game write a dump that the test waits for.
# Usage: animation_window_test.sh GAME_DIR SCRATCH_DIR
set -euo pipefail
game_dir=$1
scratch_base=$2
source "$(dirname "$0")/virtual_display.sh"

dir="$scratch_base/animation-$$"
copy_game_directory "$game_dir" "$dir"
start_virtual_display "$dir"

echo '<shot animating>' >"$dir/keys.txt"
start_in_window "$dir/keys.txt" "$dir/dumps" "$dir/out.txt" ./kavstart
game=$started_pid
window=$(find_window) || fail "no window"
focus_window "$window"
size() { window_size "$window"; }
# wait_for_size SIZE: up to 30 s.
wait_for_size() {
  for _ in $(seq 1 600); do [ "$(size)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
windowed=$(size)
# After the speed measurement and the lettering, the balls run round the ground.
wait_for_file dumps/animating.txt 60 "the title animation"

xdotool key F12
for _ in $(seq 1 600); do ls screenshots/*.png >/dev/null 2>&1 && break; sleep 0.05; done
ls screenshots/*.png >/dev/null 2>&1 || fail "F12 wrote no screenshot during the animation"

xdotool key alt+Return
wait_for_size 1280x1024 || fail "Alt+Enter did not fill the screen: $(size)"
sleep 1
xdotool key alt+Return
wait_for_size "$windowed" || fail "the second Alt+Enter did not bring back the window: $(size), was $windowed"
kill -0 "$game" 2>/dev/null || fail "the game ended ($(cat out.txt))"

# Closing the window (the window manager's Alt+F4) ends the program.
xdotool key alt+F4
code=0
wait_for_exit "$game" 60 || code=$?
[ "$code" = 0 ] || fail "closing ended the game with $code ($(cat out.txt))"
echo "PASS: F12, Alt+Enter and closing during the title animation"
rm -rf "$dir"
