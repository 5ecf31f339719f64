#!/usr/bin/env bash
# The launcher in a real SDL window on a virtual X server: the title runs for ten seconds (its
# CPU share is printed), then xdotool ends it with a key, types a name, picks the second team
# with keypad 2 (Num Lock off) and the space bar, and the new career's save set must appear
# before the career menu (a stand-in) starts.
#
# Usage: launcher_window_test.sh GAME_DIR MENU_STAND_IN SCRATCH_DIR
set -euo pipefail

game_dir=$1
stand_in=$2
scratch_base=$3

# Without a display of our own, run again inside a fresh virtual X server.
if [ -z "${KAV_XVFB_INSIDE:-}" ]; then
  export KAV_XVFB_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

dir="$scratch_base/window-$$"
rm -rf "$dir"
mkdir -p "$dir"
for entry in "$game_dir"/*; do
  case "$(basename "$entry")" in
    kavsaves | TEST.DAT | screenshots) ;;
    *) cp -r "$entry" "$dir/" ;;
  esac
done
cp "$stand_in" "$dir/kavmenu.bin"

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

# A window manager gives the game's window the keyboard focus.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

cd "$dir"
KAV_VIDEO=sdl KAV_DUMP="$dir/dumps" SDL_AUDIODRIVER=dummy ./kavstart >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
game=$!
pids+=("$game")

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KAVALLO$' | head -n 1) ||
  fail "kavstart opened no window ($(cat "$dir/stderr.txt"))"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# Speed measurement (two seconds) and the lettering (two seconds), then the animation: its CPU
# share over ten seconds, counted from the process's own clock ticks.
sleep 5
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
before=$(cpu_ticks "$game")
start=$(date +%s.%N)
sleep 10
after=$(cpu_ticks "$game")
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$ticks_per_second" -v a="$start" -v b="$end" \
  'BEGIN { printf "title animation CPU share: %.1f%% of one core over %.1f s\n", 100 * t / hz / (b - a), b - a }'

# A key ends the title; the name; keypad 2 with Num Lock off moves to the second team.
xdotool key --window "$window" x
sleep 1
xdotool type --delay 60 "Xavier"
xdotool key Return
sleep 2
if xset q 2>/dev/null | grep -q "Num Lock: *on"; then xdotool key Num_Lock; fi
xdotool key KP_Down
sleep 0.5
xdotool key space

for _ in $(seq 1 100); do
  [ -f kavsaves/user.sav ] && grep -q '"Xavier"' kavsaves/user.sav 2>/dev/null && break
  sleep 0.2
done
[ -f kavsaves/user.sav ] || fail "no save set appeared ($(cat "$dir/stderr.txt"))"

line2=$(sed -n 2p kavsaves/user.sav | tr -d '\r')
line4=$(sed -n 4p kavsaves/user.sav | tr -d '\r')
[ "$(sed -n 1p kavsaves/user.sav | tr -d '\r')" = "0" ] || fail "year is not 0"
[ "$line4" = '"Xavier"' ] || fail "name is $line4"
IFS=, read -r resume speed team level sound version <<<"$line2"
[ "$resume" = 1 ] || fail "resumeFlag is $resume"
[ "$team" = 1 ] || fail "team is $team, keypad 2 should have chosen the second team"
[ "$level,$sound,$version" = '3,-1,"2.62"' ] || fail "level, sound, version are $level,$sound,$version"
cmp -s kavsaves/userteam.dat kavteams/england.dat || fail "userteam.dat is not the England squad"
cmp -s kavsaves/kav.sav kav.dat || fail "kav.sav is not kav.dat"
echo "measured speedCount: $speed"

# The career menu's stand-in has the window now; a key ends it.
# The launcher's window closes at the hand-over and the stand-in opens its own.
menu=""
for _ in $(seq 1 100); do
  for w in $(xdotool search --onlyvisible --name '^KAVALLO$' 2>/dev/null); do
    [ "$w" != "$window" ] && menu=$w
  done
  [ -n "$menu" ] && break
  sleep 0.2
done
[ -n "$menu" ] || fail "the career menu's stand-in opened no window"
sleep 1
xdotool windowactivate --sync "$menu" 2>/dev/null || xdotool windowfocus --sync "$menu" 2>/dev/null || true
xdotool key x
code=0
timeout 20 tail --pid="$game" -f /dev/null || fail "the menu stand-in did not end"
wait "$game" || code=$?
[ "$code" = 0 ] || fail "the run ended with $code ($(cat "$dir/stderr.txt"))"
grep -q "MENU STARTED" dumps/last.txt || fail "the career menu's stand-in was not on the screen at the end"
echo "PASS: window, name, keypad 2, space bar and the save set"
rm -rf "$dir"
