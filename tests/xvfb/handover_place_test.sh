#!/usr/bin/env bash
# The window stays where it is across hand-overs under a window manager that draws a title bar
# (openbox): the probe hands over to itself twice, and the game's area inside the frame is read
# from the X server at each program's first look at the keyboard.
# Usage: handover_place_test.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work="$2/run-$$"
source "$(dirname "$0")/virtual_display.sh"
fresh_directory "$work"
start_virtual_display "$work"
command -v openbox >/dev/null || { echo "no openbox: the frame's title bar is what this test is about"; exit 1; }

# "a" typed by the test lets the script hand over with "h" once the place has been read.
cat >"$work/keys.txt" <<'KEYS'
<when "WINDOW PROBE READY"> <shot one>
<when "Keys: a"> h
<when "WINDOW PROBE READY"> <shot two>
<when "Keys: a"> h
<when "WINDOW PROBE READY"> <shot three>
KEYS

# place WINDOW: the window's inside on the screen as X,Y, once the window manager has stopped
# moving it (the same for half a second).
place() {
  local win=$1 last="" now same=0
  for _ in $(seq 1 200); do
    now=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }')
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 5 ] && { echo "$now"; return 0; }
    else
      same=0
      last=$now
    fi
    sleep 0.1
  done
  fail "the window kept moving: $last"
}

start_in_window "$work/keys.txt" "$work/dumps" "$work/out.txt" "$program"
pid=$started_pid
old=""
places=()
for shot in one two three; do
  wait_for_file "$work/dumps/$shot.txt" 60 "program $shot's first look at the keyboard"
  win=$(find_window "$old") || { cat "$work/out.txt"; fail "no window for program $shot"; }
  places+=("$(place "$win")")
  echo "program $shot: window at ${places[-1]}"
  focus_window "$win"
  if [ $shot = three ]; then xdotool type q; else xdotool type a; fi
  old=$win
done
wait_for_exit "$pid" 60 || { cat "$work/out.txt"; fail "the last program ended with $?"; }
[ "${places[1]}" = "${places[0]}" ] || fail "the first hand-over moved the window from ${places[0]} to ${places[1]}"
[ "${places[2]}" = "${places[0]}" ] || fail "the second hand-over moved the window from ${places[0]} to ${places[2]}"
echo "hand-over place test passed"
cd /
rm -rf "$work"
