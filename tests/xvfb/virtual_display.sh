# Sourced by the real-window tests: a virtual X server of their own, with a window manager; a
# fresh directory for the run or a copy of the game directory; a program started in an SDL
# window; the window found, focused and measured; and waits for a file that the game writes
# when its screen shows what the test waits for.
#
# The server picks its display number itself (-displayfd), so two test runs started at the same
# moment never race for one number, as they can with xvfb-run -a.

# Starts Xvfb, exports DISPLAY, and starts openbox, which gives the game's windows the focus.
# Both end when the test's shell ends, after the processes the test adds to test_pids. The
# server's process id is in virtual_display_pid.
# $1 is a scratch directory for their files, $2 the screen (default 1280x1024x24).
start_virtual_display() {
  local dir=$1 screen=${2:-1280x1024x24}
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  local xvfb=$!
  virtual_display_pid=$xvfb
  test_pids+=("$xvfb")
  trap stop_test_processes EXIT
  local waited=0
  until [ "$(wc -l <"$dir/display")" -ge 1 ]; do  # the number and its line end: the server is up
    kill -0 "$xvfb" 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    [ $waited -lt 600 ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
    sleep 0.05
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n 1 "$dir/display" | tr -d '[:space:]')"
  if command -v openbox >/dev/null; then
    rm -f "$dir/wm-ready"
    openbox --sm-disable --startup "touch $dir/wm-ready" >"$dir/openbox.log" 2>&1 &
    test_pids+=($!)
    wait_for_file "$dir/wm-ready" 30 "the window manager"
  fi
}

# fail MESSAGE: ends the test with the message.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# fresh_directory DIR: DIR emptied (made if missing) and made the current directory.
fresh_directory() {
  rm -rf "$1"
  mkdir -p "$1"
  cd "$1"
}

# copy_game_directory GAME_DIR DIR: DIR as a fresh copy of the game directory without its save
# set, screenshots and speed file, made the current directory.
copy_game_directory() {
  local game_dir=$1 dir=$2 entry
  rm -rf "$dir"
  mkdir -p "$dir"
  for entry in "$game_dir"/*; do
    case "$(basename "$entry")" in
      kavsaves | TEST.DAT | screenshots) ;;
      *) cp -r "$entry" "$dir/" ;;
    esac
  done
  cd "$dir"
}

# start_in_window KEYS DUMPS OUT PROGRAM [ARG...]: starts the program in an SDL window with the
# key script KEYS, its dumps in DUMPS, its output and errors in OUT, silent sound; its process
# id in started_pid, added to test_pids. Other variables (KAV_RENDER=...) go before the call.
start_in_window() {
  local keys=$1 dumps=$2 out=$3
  shift 3
  KAV_VIDEO=sdl KAV_KEYS="$keys" KAV_DUMP="$dumps" SDL_AUDIODRIVER=dummy "$@" >"$out" 2>&1 &
  started_pid=$!
  test_pids+=("$started_pid")
}

# window_size WINDOW: prints the window's size as WIDTHxHEIGHT.
window_size() {
  xdotool getwindowgeometry "$1" | awk '/Geometry/ { print $2 }'
}

# Ends the test's processes, the last started first.
stop_test_processes() {
  local i
  for ((i = ${#test_pids[@]} - 1; i >= 0; i--)); do
    kill "${test_pids[i]}" 2>/dev/null || true
  done
  for pid in "${test_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# wait_for_file FILE SECONDS WHAT: returns once FILE exists; fails the test naming WHAT after
# SECONDS. The game writes a dump at a look at the keyboard, so once a dump of a <when "TEXT">
# <shot NAME> pair exists, the program shows TEXT and takes keys.
wait_for_file() {
  local file=$1 seconds=$2 what=$3 waited=0
  until [ -e "$file" ]; do
    [ $waited -lt $((seconds * 20)) ] || { echo "FAIL: waited $seconds s for $what ($file)" >&2; exit 1; }
    sleep 0.05
    waited=$((waited + 1))
  done
}

# wait_for_exit PID SECONDS: waits for the program to end and returns its exit code; fails the
# test if it is still running after SECONDS.
wait_for_exit() {
  local pid=$1 seconds=$2 waited=0
  while kill -0 "$pid" 2>/dev/null; do
    [ $waited -lt $((seconds * 20)) ] || { echo "FAIL: the program did not end within $seconds s" >&2; kill "$pid"; exit 1; }
    sleep 0.05
    waited=$((waited + 1))
  done
  local code=0
  wait "$pid" || code=$?
  return $code
}

# find_window [OLD]: prints the game's visible window, waiting up to 30 s for one. While the
# window OLD of the program before a hand-over is still closing, the other one is meant. (A new
# window may get the id of a closed one, so the id alone does not tell them apart.)
find_window() {
  local old=${1:-} windows
  for _ in $(seq 1 600); do
    mapfile -t windows < <(xdotool search --onlyvisible --name '^KAVALLO' 2>/dev/null || true)
    if [ ${#windows[@]} -eq 1 ]; then
      echo "${windows[0]}"
      return 0
    fi
    for w in "${windows[@]}"; do
      [ "$w" != "$old" ] && { echo "$w"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# focus_window WIN: gives WIN the keyboard focus and returns once the X server reports it as the
# active window, so keys typed to the focused window reach the game even on a loaded machine,
# where the window manager may take its time. Fails the test after 30 s.
focus_window() {
  local win=$1
  for _ in $(seq 1 300); do
    xdotool windowactivate "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$win" ] && return 0
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$win" ] && return 0
    sleep 0.1
  done
  echo "FAIL: window $win never took the keyboard focus" >&2
  exit 1
}

test_pids=()
