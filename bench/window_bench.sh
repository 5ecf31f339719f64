#!/usr/bin/env bash
# The window's figures on a virtual X server, for each way the page reaches the window:
#
#   bench/window_bench.sh [BUILD_DIR] [SECONDS]
#
# For KAV_RENDER=software and KAV_RENDER=renderer (KAV_BENCH_PATHS chooses others) it starts
# the game from a copy of the game directory and prints the CPU share of the game over SECONDS
# (10) of the title animation, of the career menu waiting for a key with its ball, and of the
# deliveries of a match when the tournament program is there; the peak resident memory of each
# program; and the time from exec to the first frame of the title (median of five starts). The X server's
# own share is printed beside the game's, since what the game does not draw the server may.
# Then window_bench's figures: a polling loop waiting for a key, delay, and one present.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
paths=${KAV_BENCH_PATHS:-software renderer}
game_dir=$build/game

# The window tests' virtual display and game-directory copy.
source "$(dirname "$0")/../tests/xvfb/virtual_display.sh"

scratch=$(mktemp -d)
# A virtual X server of our own, so its process can be measured too. The games started below
# join test_pids, and everything ends with the script.
start_virtual_display "$scratch"
trap 'stop_test_processes; rm -rf "$scratch"' EXIT
xserver=$virtual_display_pid

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }
# The CPU shares of the game and of the X server over the given seconds.
measure() {
  local game=$1 span=$2 g0 x0 t0 g1 x1 t1
  g0=$(cpu_ticks "$game"); x0=$(cpu_ticks "$xserver"); t0=$(now)
  sleep "$span"
  g1=$(cpu_ticks "$game"); x1=$(cpu_ticks "$xserver"); t1=$(now)
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v a="$t0" -v b="$t1" \
    'BEGIN { printf "%6.2f %% of a core (X server %5.2f %%)", 100 * g / hz / (b - a), 100 * x / hz / (b - a) }'
}
peak_rss() { awk '/VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }
kavallo_windows() { xdotool search --onlyvisible --name '^KAVALLO' 2>/dev/null || true; }

# fresh_game NAME: prints the path of a fresh copy of the game directory for one run.
fresh_game() {
  (copy_game_directory "$game_dir" "$scratch/game-$1")
  echo "$scratch/game-$1"
}

# The keys that take a new career to the first ball of its first match, then a match's
# standing answers: field first, bowlers in turn, batsmen in order, and x at every other look.
delivery_script() {
  local rules='
  <on "bat/field first"> f
  <on "Enter Bowler Number"> 1 2 3 4 5 6
  <on "Enter New Batsman"> "1" <Enter> "2" <Enter> "3" <Enter> "4" <Enter> "5" <Enter> "6" <Enter> "7" <Enter> "8" <Enter> "9" <Enter> "10" <Enter> "11" <Enter>
  <on "CHANGE YOUR FIELD"> <Space>
  <on "CHANGE RISK FACTOR"> C
  <on "Continue Game"> C
  <on "End Of Innings"> B
  <on "Press '"'"'C'"'"'"> C
  <on "Catch It!"> R
  <on ""> x'
  cat <<EOS
<wait 100> x
<when "Enter Your Name"> "Bench" <Enter>
<when "Select The Team"> <Space>
<when "MAIN MENU"> 1
<when "HISTORY"> x
<when "Begin Next Match"> 1
<answer until "takes strike to face">$rules
</answer>
<shot delivery>
<answer>$rules
</answer>
EOS
}

for path in $paths; do
  echo "== KAV_RENDER=$path"
  export KAV_RENDER=$path SDL_AUDIODRIVER=dummy KAV_VIDEO=sdl

  # Exec to the first frame: five starts, each ended once its first frame is shown.
  dir=$(fresh_game "$path-start")
  times=()
  for run in 1 2 3 4 5; do
    log=$scratch/first-frame-$path-$run
    t0=$(date +%s%6N)
    (cd "$dir" && KAV_FIRST_FRAME_LOG=$log exec ./kavstart >/dev/null 2>&1) &
    game=$!
    for _ in $(seq 1 500); do [ -s "$log" ] && break; sleep 0.01; done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    [ -s "$log" ] && times+=($((($(head -n 1 "$log") - t0) / 1000)))
    sleep 0.3
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  echo "exec to the first frame of the title: ${median:-?} ms (five starts: ${times[*]})"

  # The title, then through the name and the team into the career menu.
  dir=$(fresh_game "$path")
  (cd "$dir" && exec ./kavstart >"$dir/stdout.txt" 2>"$dir/stderr.txt") &
  game=$!
  test_pids+=("$game")
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KAVALLO' | head -n 1)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 5  # the speed measurement and the lettering
  echo "title animation:              $(measure "$game" "$seconds")"
  echo "kavstart peak resident memory: $(peak_rss "$game")"
  xdotool key x
  sleep 1
  xdotool type --delay 60 "Bench"
  xdotool key Return
  sleep 2
  if xset q 2>/dev/null | grep -q "Num Lock: *on"; then xdotool key Num_Lock; fi
  xdotool key space
  menu=""
  for _ in $(seq 1 100); do
    for w in $(kavallo_windows); do [ "$w" != "$window" ] && menu=$w; done
    [ -n "$menu" ] && break
    sleep 0.2
  done
  if [ -z "$menu" ]; then
    echo "career menu: did not start ($(tail -n 3 "$dir/stderr.txt"))"
  else
    xdotool windowactivate --sync "$menu" 2>/dev/null || true
    sleep 3
    echo "career menu waiting for a key: $(measure "$game" "$seconds")"
    echo "kavmenu peak resident memory:  $(peak_rss "$game")"
  fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if [ -s "$dir/stderr.txt" ]; then echo "the game printed:"; sed 's/^/  /' "$dir/stderr.txt" | head -n 5; fi

  # A delivery: a key script takes a new career into the first match of the tournament
  # program and answers its prompts; the figure is taken once the first ball is bowled. The
  # typist reading the screen at each look is counted with the game.
  if [ -x "$game_dir/kavtourn.bin" ]; then
    dir=$(fresh_game "$path-match")
    delivery_script > "$scratch/delivery-keys.txt"
    (cd "$dir" && KAV_KEYS="$scratch/delivery-keys.txt" KAV_DUMP="$dir/dumps" KAV_SEED=3 \
      exec ./kavstart >"$dir/stdout.txt" 2>"$dir/stderr.txt") &
    game=$!
    test_pids+=("$game")
    for _ in $(seq 1 900); do [ -f "$dir/dumps/delivery.txt" ] && break; sleep 0.1; done
    if [ -f "$dir/dumps/delivery.txt" ]; then
      sleep 1
      echo "deliveries of a match:         $(measure "$game" "$seconds")"
      echo "kavtourn peak resident memory: $(peak_rss "$game")"
    else
      echo "deliveries of a match: the first ball was not reached ($(tail -n 3 "$dir/stderr.txt"))"
    fi
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  else
    echo "deliveries of a match: not measured (no kavtourn.bin in the game directory)"
  fi

  if [ -x "$build/bench/window_bench" ]; then
    "$build/bench/window_bench" "$seconds" | sed 's/^/  /'
  fi
done
