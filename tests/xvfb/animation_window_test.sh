#!/usr/bin/env bash
# The window answers while the title animation runs: F12 writes a screenshot, Alt+Enter goes to
# fullscreen and back, and closing the window ends the program.
# Usage: animation_window_test.sh GAME_DIR SCRATCH_DIR
set -euo pipefail
game_dir=$1
scratch_base=$2
if [ -z "${KAV_XVFB_INSIDE:-}" ]; then
  export KAV_XVFB_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

dir="$scratch_base/animation-$$"
rm -rf "$dir"
mkdir -p "$dir"
for entry in "$game_dir"/*; do
  case "$(basename "$entry")" in
    kavsaves | TEST.DAT | screenshots) ;;
    *) cp -r "$entry" "$dir/" ;;
  esac
done
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

cd "$dir"
KAV_VIDEO=sdl SDL_AUDIODRIVER=dummy ./kavstart >"$dir/out.txt" 2>&1 &
game=$!
pids+=("$game")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KAVALLO$' | head -n 1) || fail "no window"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
size() { xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'; }
windowed=$(size)
# The speed measurement and the lettering, then the balls run round the ground.
sleep 5

xdotool key F12
for _ in $(seq 1 30); do ls screenshots/*.png >/dev/null 2>&1 && break; sleep 0.1; done
ls screenshots/*.png >/dev/null 2>&1 || fail "F12 wrote no screenshot during the animation"

xdotool key alt+Return
for _ in $(seq 1 30); do [ "$(size)" = 1280x1024 ] && break; sleep 0.1; done
[ "$(size)" = 1280x1024 ] || fail "Alt+Enter did not fill the screen: $(size)"
sleep 1
xdotool key alt+Return
for _ in $(seq 1 30); do [ "$(size)" = "$windowed" ] && break; sleep 0.1; done
[ "$(size)" = "$windowed" ] || fail "the second Alt+Enter did not bring back the window: $(size), was $windowed"
kill -0 "$game" 2>/dev/null || fail "the game ended ($(cat out.txt))"

# Closing the window (the window manager's Alt+F4) ends the program.
xdotool key alt+F4
timeout 10 tail --pid="$game" -f /dev/null || fail "closing the window did not end the game"
code=0
wait "$game" || code=$?
[ "$code" = 0 ] || fail "closing ended the game with $code ($(cat out.txt))"
echo "PASS: F12, Alt+Enter and closing during the title animation"
rm -rf "$dir"
