#!/usr/bin/env bash
# The real window under Xvfb: the SDL window opens at 4:3, takes keys sent by xdotool (an arrow,
# keypad 8 with Num Lock off, F9, letters), writes an F12 screenshot, and shows what the keys did.
# Usage: window_test.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work"; mkdir -p "$work"; cd "$work"
if [ -z "${KAV_XVFB_INNER:-}" ]; then
  export KAV_XVFB_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$work"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 0.5
KAV_VIDEO=sdl KAV_DUMP="$work/dumps" SDL_AUDIODRIVER=dummy "$program" >"$work/out.txt" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --sync --onlyvisible --name '^KAVALLO$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window"; cat "$work/out.txt"; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.5
geometry=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')
w=${geometry%x*}; h=${geometry#*x}
echo "window $w x $h"
if [ $((w * 3)) -ne $((h * 4)) ]; then echo "window is not 4:3: $geometry"; exit 1; fi
# Num Lock off, so keypad 8 is an arrow.
xdotool key --window "$win" Up
xdotool key --window "$win" KP_Up
xdotool key --window "$win" F9
xdotool type --window "$win" --delay 50 "abc"
xdotool key --window "$win" F12
sleep 0.5
xdotool type --window "$win" q
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "program did not end"; kill $pid; exit 1; fi
wait $pid || { echo "exit code $?"; cat "$work/out.txt"; exit 1; }
grep -q "Up 2 Down 0 F9 1" dumps/last.txt || { echo "traps not seen:"; head -8 dumps/last.txt; exit 1; }
grep -q "Keys: abc" dumps/last.txt || { echo "letters not seen:"; head -8 dumps/last.txt; exit 1; }
shot=$(ls screenshots/*.png 2>/dev/null | head -1)
[ -n "$shot" ] || { echo "no F12 screenshot"; exit 1; }
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print(*struct.unpack('>II', d[16:24]))" "$shot")
[ "$size" = "640 480" ] || { echo "screenshot is $size, not 640 480"; exit 1; }
# The hand-over keeps the window as the player left it.
KAV_VIDEO=sdl SDL_AUDIODRIVER=dummy "$program" >"$work/out2.txt" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^KAVALLO$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window the second time"; exit 1; }
xdotool windowsize --sync "$win" 800 600 || true
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null || true
# Typed to the focused window: the hand-over closes this window before the key is released.
xdotool type s
sleep 1.5
win2=$(xdotool search --onlyvisible --name '^KAVALLO$' 2>/dev/null | head -1 || true)
[ -n "$win2" ] || { echo "no window after the hand-over"; cat "$work/out2.txt"; exit 1; }
geometry=$(xdotool getwindowgeometry "$win2" | awk '/Geometry/ {print $2}')
echo "after the hand-over: $geometry"
xdotool windowactivate --sync "$win2" 2>/dev/null || true
xdotool type ab
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null && { echo "second program did not end"; exit 1; }
[ "$geometry" = "800x600" ] || { echo "the hand-over did not keep the window size"; exit 1; }
# Sound: the window opens without a word on the terminal (the sound device is not touched
# before the first tone), and a machine without a sound card says so in one line at most.
env -u SDL_AUDIODRIVER KAV_VIDEO=sdl "$program" >"$work/out3.txt" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^KAVALLO$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window for the sound check"; cat "$work/out3.txt"; exit 1; }
sleep 0.5
[ ! -s "$work/out3.txt" ] || { echo "the window did not open quietly:"; cat "$work/out3.txt"; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool type --delay 100 bb
sleep 0.5
xdotool type q
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null && { echo "the sound check's program did not end"; exit 1; }
lines=$(wc -l <"$work/out3.txt")
[ "$lines" -le 1 ] || { echo "beeping printed $lines lines:"; cat "$work/out3.txt"; exit 1; }
echo "window test passed"
