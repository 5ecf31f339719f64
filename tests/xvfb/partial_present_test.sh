#!/usr/bin/env bash
# After presents of a few changed cells the window shows exactly the page: the probe program
# draws its page, keys change a few cells of it at a time, and the window read back from the X
# server (scaled back to 640 x 350) must equal the page dump pixel for pixel. Run for both ways
# the page reaches the window, in a window and after Alt+Enter in fullscreen.
# Usage: partial_present_test.sh PROBE WINDOW_GRAB WORKDIR
set -euo pipefail
probe=$1
grab=$2
work=$3
if [ -z "${KAV_XVFB_INNER:-}" ]; then
  export KAV_XVFB_INNER=1
  # A 1600 x 1200 screen: the window opens at 1280 x 960 and fullscreen is 1600 x 1200, sizes
  # at which the middle of every page pixel is shown unblended.
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$probe" "$grab" "$work"
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 0.5

fail() {
  echo "FAIL: $*"
  exit 1
}

check() {
  local path=$1 fullscreen=$2 name="$1-$2" pid win
  KAV_RENDER=$path KAV_VIDEO=sdl KAV_DUMP="$work/$name" SDL_AUDIODRIVER=dummy "$probe" >"$work/$name.out" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^KAVALLO$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "$name: no window ($(cat "$work/$name.out"))"
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  sleep 0.5
  if [ "$fullscreen" = fullscreen ]; then
    xdotool key alt+Return
    sleep 1
  fi
  # Each key redraws a few cells: the counts of the traps and the letters typed.
  xdotool key Up
  sleep 0.2
  xdotool key Down Down
  sleep 0.2
  xdotool type --delay 80 "partial"
  sleep 0.5
  "$grab" grab "$win" "$work/$name-window.png" || fail "$name: the window could not be read back as it should"
  xdotool type q
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill $pid; fail "$name: the probe did not end"; fi
  wait $pid || fail "$name: the probe ended with $? ($(cat "$work/$name.out"))"
  grep -q "Keys: partial" "$work/$name/last.txt" || fail "$name: the keys did not reach the probe"
  "$grab" compare "$work/$name-window.png" "$work/$name/last.png" || fail "$name: the window does not show the page"
  echo "$name: the window shows the page"
}

for path in software renderer; do
  check "$path" window
  check "$path" fullscreen
done
echo "partial present test passed"
