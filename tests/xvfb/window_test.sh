#!/usr/bin/env bash
# The real window under Xvfb: the SDL window opens at 4:3, takes keys sent by xdotool (an arrow,
# keypad 8 with Num Lock off, F9, letters), writes an F12 screenshot, and shows what the keys did.
# Keys are sent only once the program shows that it takes them: a key script of <when> and
# <shot> tokens (no keys) makes it write a dump then, and the test waits for that dump.
# Usage: window_test.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work="$2/run-$$"  # a directory of this run's own, so two test runs at once never share one
source "$(dirname "$0")/virtual_display.sh"
fresh_directory "$work"
start_virtual_display "$work"

echo '<when "WINDOW PROBE READY"> <shot ready>' >"$work/keys1.txt"
start_in_window "$work/keys1.txt" "$work/dumps" "$work/out.txt" "$program"
pid=$started_pid
win=$(find_window) || { echo "no window"; cat "$work/out.txt"; exit 1; }
focus_window "$win"
wait_for_file "$work/dumps/ready.txt" 60 "the probe's first look at the keyboard"
geometry=$(window_size "$win")
w=${geometry%x*}; h=${geometry#*x}
echo "window $w x $h"
if [ $((w * 3)) -ne $((h * 4)) ]; then echo "window is not 4:3: $geometry"; exit 1; fi
# Num Lock off, so keypad 8 is an arrow.
xdotool key --window "$win" Up
xdotool key --window "$win" KP_Up
xdotool key --window "$win" F9
xdotool type --window "$win" --delay 50 "abc"
xdotool key --window "$win" F12
xdotool type --window "$win" q
wait_for_exit "$pid" 60 || { echo "exit code $?"; cat "$work/out.txt"; exit 1; }
grep -q "Up 2 Down 0 F9 1" dumps/last.txt || { echo "traps not seen:"; head -8 dumps/last.txt; exit 1; }
grep -q "Keys: abc" dumps/last.txt || { echo "letters not seen:"; head -8 dumps/last.txt; exit 1; }
shot=$(ls screenshots/*.png 2>/dev/null | head -1)
[ -n "$shot" ] || { echo "no F12 screenshot"; exit 1; }
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print(*struct.unpack('>II', d[16:24]))" "$shot")
[ "$size" = "640 480" ] || { echo "screenshot is $size, not 640 480"; exit 1; }

# The hand-over keeps the window as the player left it. The script's position goes on in the
# next program, whose screen it waits for.
cat >"$work/keys2.txt" <<'KEYS'
<when "WINDOW PROBE READY"> <shot ready>
<when "SECOND PROGRAM"> <shot second>
KEYS
start_in_window "$work/keys2.txt" "$work/dumps2" "$work/out2.txt" "$program"
pid=$started_pid
win=$(find_window) || { echo "no window the second time"; exit 1; }
wait_for_file "$work/dumps2/ready.txt" 60 "the probe's first look at the keyboard"
xdotool windowsize --sync "$win" 800 600 || true
focus_window "$win"
# Typed to the focused window: the hand-over closes this window before the key is released.
xdotool type s
wait_for_file "$work/dumps2/second.txt" 60 "the program started by the hand-over"
win2=$(find_window "$win") || { echo "no window after the hand-over"; cat "$work/out2.txt"; exit 1; }
geometry=$(window_size "$win2")
echo "after the hand-over: $geometry"
focus_window "$win2"
xdotool type ab
wait_for_exit "$pid" 60 || { echo "second program ended with $?"; cat "$work/out2.txt"; exit 1; }
[ "$geometry" = "800x600" ] || { echo "the hand-over did not keep the window size"; exit 1; }
# Sound: the window opens without a word on the terminal (the sound device is not touched
# before the first tone), and a machine without a sound card says so in one line at most.
echo '<when "WINDOW PROBE READY"> <shot ready>' >"$work/keys3.txt"
env -u SDL_AUDIODRIVER KAV_VIDEO=sdl KAV_KEYS="$work/keys3.txt" KAV_DUMP="$work/dumps3" "$program" >"$work/out3.txt" 2>&1 &
pid=$!
test_pids+=("$pid")
win=$(find_window) || { echo "no window for the sound check"; cat "$work/out3.txt"; exit 1; }
wait_for_file "$work/dumps3/ready.txt" 60 "the probe's first look at the keyboard"
[ ! -s "$work/out3.txt" ] || { echo "the window did not open quietly:"; cat "$work/out3.txt"; exit 1; }
focus_window "$win"
xdotool type --delay 100 bb
xdotool type q
wait_for_exit "$pid" 60 || { echo "the sound check's program ended with $?"; cat "$work/out3.txt"; exit 1; }
lines=$(wc -l <"$work/out3.txt")
[ "$lines" -le 1 ] || { echo "beeping printed $lines lines:"; cat "$work/out3.txt"; exit 1; }
echo "window test passed"
cd /
rm -rf "$work"
