#!/usr/bin/env bash
# The launcher in a real SDL window on a virtual X server: the title runs for ten seconds (its
# CPU share is printed), then xdotool ends it with a key, types a name, picks the second team
# with keypad 2 (Num Lock off) and the space bar, and the new career's save set must appear
# before the career menu (a stand-in) starts.
#
# Every key is sent only once the screen that takes it is up: a key script of <when> and <shot>
# tokens (no keys) makes the game write a dump when the name prompt, the team list and the
# stand-in's screen are shown, and the test waits for those dumps, not for a time.
#
# Usage: launcher_window_test.sh GAME_DIR MENU_STAND_IN SCRATCH_DIR
set -euo pipefail

game_dir=$1
stand_in=$2
scratch_base=$3
project_version=$4  # the version the launcher writes into user.sav
source "$(dirname "$0")/virtual_display.sh"

dir="$scratch_base/window-$$"
copy_game_directory "$game_dir" "$dir"
cp "$stand_in" "$dir/kavmenu.bin"
start_virtual_display "$dir"

# The script looks at the screen only after the title's CPU share has been measured (the wait
# counts real time in a window), so the measurement counts the game's own work.
cat >"$dir/keys.txt" <<'KEYS'
<wait 16000>
<when "Enter Your Name"> <shot name-prompt>
<when "Select The Team That You Wish To Captain"> <shot team-list>
<when "MENU STARTED"> <shot menu-started>
KEYS

start_in_window "$dir/keys.txt" "$dir/dumps" "$dir/out.txt" ./kavstart
game=$started_pid

window=$(find_window) ||
  fail "kavstart opened no window ($(cat "$dir/out.txt"))"
focus_window "$window"
# The title bar names the help key.
[ "$(xdotool getwindowname "$window")" = "KAVALLO — F1 help" ] || fail "the window's title is \"$(xdotool getwindowname "$window")\""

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
wait_for_file dumps/name-prompt.txt 60 "the name prompt"
xdotool type --delay 60 "Xavier"
xdotool key Return
wait_for_file dumps/team-list.txt 60 "the team list"
if xset q 2>/dev/null | grep -q "Num Lock: *on"; then xdotool key Num_Lock; fi
xdotool key KP_Down
xdotool key space

# The save set is complete when the stand-in starts: the launcher hands over after the save.
wait_for_file dumps/menu-started.txt 60 "the career menu's stand-in ($(cat "$dir/out.txt"))"
[ -f kavsaves/user.sav ] || fail "no save set appeared ($(cat "$dir/out.txt"))"

line2=$(sed -n 2p kavsaves/user.sav | tr -d '\r')
line4=$(sed -n 4p kavsaves/user.sav | tr -d '\r')
[ "$(sed -n 1p kavsaves/user.sav | tr -d '\r')" = "0" ] || fail "year is not 0"
[ "$line4" = '"Xavier"' ] || fail "name is $line4"
IFS=, read -r resume speed team level sound version <<<"$line2"
[ "$resume" = 1 ] || fail "resumeFlag is $resume"
[ "$team" = 1 ] || fail "team is $team, keypad 2 should have chosen the second team"
[ "$level,$sound,$version" = "3,-1,\"$project_version\"" ] || fail "level, sound, version are $level,$sound,$version"
cmp -s kavsaves/userteam.dat kavteams/england.dat || fail "userteam.dat is not the England squad"
cmp -s kavsaves/kav.sav kav.dat || fail "kav.sav is not kav.dat"
echo "measured speedCount: $speed"

# The career menu's stand-in has the window now (the launcher's closed at the hand-over and the
# stand-in opened its own, which is waiting for a key); a key ends it.
# The stand-in ends at the key's press, so its window may be gone before xdotool sends the key's
# release, which then fails with BadWindow: what counts is that the program ends. Under load the
# window found may also still be a closing one; then the key is sent again to the window found
# next.
for attempt in 1 2 3 4 5; do
  kill -0 "$game" 2>/dev/null || break
  menu=$(find_window "$window") || { kill -0 "$game" 2>/dev/null || break; fail "the career menu's stand-in shows no window"; }
  focus_window "$menu"
  xdotool key --window "$menu" x 2>/dev/null || true
  for _ in $(seq 1 40); do kill -0 "$game" 2>/dev/null || break 2; sleep 0.05; done
  [ "$attempt" -lt 5 ] || fail "no key reached the career menu's stand-in"
done
code=0
wait_for_exit "$game" 60 || code=$?
[ "$code" = 0 ] || fail "the run ended with $code ($(cat "$dir/out.txt"))"
grep -q "MENU STARTED" dumps/last.txt || fail "the career menu's stand-in was not on the screen at the end"
echo "PASS: window, name, keypad 2, space bar and the save set"
rm -rf "$dir"
