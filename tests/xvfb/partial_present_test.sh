#!/usr/bin/env bash
# After presents of a few changed cells the window shows exactly the page: the probe program
# draws its page, keys change a few cells of it at a time, and the window read back from the X
# server (scaled back to 640 x 350) must equal the page dump pixel for pixel. Run for both ways
# the page reaches the window, in a window and after Alt+Enter in fullscreen.
# The keys go once the probe takes them, and the window is read once the probe has shown the
# last key's effect: a key script of <when> and <shot> tokens (no keys) makes the probe write
# dumps then, and the test waits for those dumps.
# Usage: partial_present_test.sh PROBE WINDOW_GRAB WORKDIR
set -euo pipefail
probe=$1
grab=$2
work="$3/run-$$"  # a directory of this run's own, so two test runs at once never share one
source "$(dirname "$0")/virtual_display.sh"
fresh_directory "$work"
# A 1600 x 1200 screen: the window opens at 1280 x 960 and fullscreen is 1600 x 1200, sizes
# at which the middle of every page pixel is shown unblended.
start_virtual_display "$work" 1600x1200x24

# The second shot is written after the first is complete, so that the test reads a whole PNG.
cat >"$work/keys.txt" <<'KEYS'
<when "WINDOW PROBE READY"> <shot ready>
<when "Keys: partial"> <shot typed> <shot typed-written>
KEYS

check() {
  local path=$1 fullscreen=$2 name="$1-$2" pid win shown=""
  KAV_RENDER=$path start_in_window "$work/keys.txt" "$work/$name" "$work/$name.out" "$probe"
  pid=$started_pid
  win=$(find_window) || fail "$name: no window ($(cat "$work/$name.out"))"
  focus_window "$win"
  wait_for_file "$work/$name/ready.txt" 60 "$name: the probe's first look at the keyboard"
  if [ "$fullscreen" = fullscreen ]; then
    xdotool key alt+Return
    for _ in $(seq 1 600); do
      [ "$(window_size "$win")" = 1600x1200 ] && break
      sleep 0.05
    done
  fi
  # Each key redraws a few cells: the counts of the traps and the letters typed. The pauses let
  # each key's cells reach the window in a present of their own.
  xdotool key Up
  sleep 0.2
  xdotool key Down Down
  sleep 0.2
  xdotool type --delay 80 "partial"
  wait_for_file "$work/$name/typed-written.txt" 60 "$name: the probe showing the keys"
  # The last cells reach the window at the next present, a few milliseconds on.
  for _ in $(seq 1 200); do
    if "$grab" grab "$win" "$work/$name-window.png" &&
      "$grab" compare "$work/$name-window.png" "$work/$name/typed.png" >/dev/null 2>&1; then
      shown=yes
      break
    fi
    sleep 0.1
  done
  xdotool type q
  wait_for_exit "$pid" 60 || fail "$name: the probe ended with $? ($(cat "$work/$name.out"))"
  grep -q "Keys: partial" "$work/$name/last.txt" || fail "$name: the keys did not reach the probe"
  [ -n "$shown" ] || "$grab" compare "$work/$name-window.png" "$work/$name/typed.png" ||
    fail "$name: the window does not show the page"
  "$grab" compare "$work/$name-window.png" "$work/$name/last.png" || fail "$name: the window does not show the page"
  echo "$name: the window shows the page"
}

for path in software renderer; do
  check "$path" window
  check "$path" fullscreen
done
echo "partial present test passed"
cd /
rm -rf "$work"
