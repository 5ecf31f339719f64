#!/usr/bin/env bash
# F11 in the real window under Xvfb: the window shows the page in the readable palette (the
# dump, which keeps the game's colours, mapped through it), the pages drawn afterwards too; the
# choice is kept in kavwindow.cfg, so the next start opens readable, and it is handed to the
# program started in its place; F11 again brings back the game's colours and keeps that.
# Usage: readable_palette_window_test.sh PROBE WINDOW_GRAB WORKDIR
set -euo pipefail
probe=$1
grab=$2
work="$3/run-$$"  # a directory of this run's own, so two test runs at once never share one
source "$(dirname "$0")/virtual_display.sh"
fresh_directory "$work"
# At 1600 x 1200 the window opens at 1280 x 960, where the middle of every page pixel is shown
# unblended.
start_virtual_display "$work" 1600x1200x24

# shows DUMP.png WINDOW NAME: waits until the window shows the dump mapped to the readable
# palette (or, with "game", the dump itself).
shows() {
  local dump=$1 win=$2 name=$3 palette=${4:-readable} expected
  expected="$work/$name-expected.png"
  if [ "$palette" = readable ]; then "$grab" readable "$dump" "$expected"; else cp "$dump" "$expected"; fi
  for _ in $(seq 1 100); do
    if "$grab" grab "$win" "$work/$name-window.png" >/dev/null 2>&1 &&
      "$grab" compare "$work/$name-window.png" "$expected" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  "$grab" compare "$work/$name-window.png" "$expected" || true
  fail "$name: the window does not show the page in the $palette palette"
}

# Each shot is followed by a second one, written after the first is complete, so that the test
# reads a whole PNG once the second's text is there.
cat >"$work/keys1.txt" <<'KEYS'
<when "WINDOW PROBE READY"> <shot ready> <shot ready-written>
<when "Keys: p"> <shot typed> <shot typed-written>
KEYS
start_in_window "$work/keys1.txt" "$work/dumps1" "$work/out1.txt" "$probe"
pid=$started_pid
win=$(find_window) || fail "no window ($(cat "$work/out1.txt"))"
focus_window "$win"
wait_for_file "$work/dumps1/ready-written.txt" 60 "the probe's first look at the keyboard"
shows "$work/dumps1/ready.png" "$win" first-game game
xdotool key F11
shows "$work/dumps1/ready.png" "$win" first-readable
grep -q "palette readable" kavwindow.cfg || fail "kavwindow.cfg does not keep the readable palette"
# A page drawn after the switch is shown in it too.
xdotool type p
wait_for_file "$work/dumps1/typed-written.txt" 60 "the probe showing the key"
shows "$work/dumps1/typed.png" "$win" typed-readable
xdotool type q
wait_for_exit "$pid" 60 || fail "the probe ended with $? ($(cat "$work/out1.txt"))"

# The next start opens readable; the hand-over keeps it; F11 goes back to the game's colours.
cat >"$work/keys2.txt" <<'KEYS'
<when "WINDOW PROBE READY"> <shot ready> <shot ready-written>
<when "SECOND PROGRAM"> <shot second> <shot second-written>
KEYS
start_in_window "$work/keys2.txt" "$work/dumps2" "$work/out2.txt" "$probe"
pid=$started_pid
win=$(find_window) || fail "no window the second time"
focus_window "$win"
wait_for_file "$work/dumps2/ready-written.txt" 60 "the probe's first look at the keyboard"
shows "$work/dumps2/ready.png" "$win" next-start
# Typed to the focused window: the hand-over closes this window before the key is released.
xdotool type s
wait_for_file "$work/dumps2/second-written.txt" 60 "the program started by the hand-over"
win2=$(find_window "$win") || fail "no window after the hand-over ($(cat "$work/out2.txt"))"
focus_window "$win2"
shows "$work/dumps2/second.png" "$win2" handed-over
xdotool key F11
shows "$work/dumps2/second.png" "$win2" back-to-game game
grep -q "palette game" kavwindow.cfg || fail "kavwindow.cfg does not keep the game's palette"
xdotool type ab
wait_for_exit "$pid" 60 || fail "the second program ended with $? ($(cat "$work/out2.txt"))"
echo "readable palette window test passed"
cd /
rm -rf "$work"
