#!/usr/bin/env bash
# Runs the window figures under Xvfb: bench/window_bench.sh [build dir] [seconds to wait]
set -euo pipefail
build=${1:-build}
exec xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_AUDIODRIVER=dummy "$build/bench/window_bench" "${2:-10}"
