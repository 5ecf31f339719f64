#!/usr/bin/env bash
# The time of a whole scripted career through the three real programs, headless: the career
# test that plays one from a new name through the World Cup to the next cycle's menu, twice,
# run RUNS times (5 by default) in each build directory given, their means printed per career.
# Given an older build beside the current one it shows what a change costs:
#
#   bench/career_time.sh build /tmp/old-checkout/build 8
#
# The builds are run in turn, so that a busy machine slows each alike.
set -euo pipefail

runs=5
builds=()
for arg in "$@"; do
  if [[ $arg =~ ^[0-9]+$ ]]; then runs=$arg; else builds+=("$arg"); fi
done
[ ${#builds[@]} -gt 0 ] || builds=(build)

declare -A real user sys
for b in "${builds[@]}"; do real[$b]=0; user[$b]=0; sys[$b]=0; done
for _ in $(seq 1 "$runs"); do
  for b in "${builds[@]}"; do
    test=$b/tests/tournament_career_e2e_test
    [ -x "$test" ] || { echo "no $test: build the tests first" >&2; exit 1; }
    out=$( { TIMEFORMAT='%R %U %S'; time "$test" --gtest_filter='*ANewNameThroughTheCycleTwiceAlike' >/dev/null 2>&1; } 2>&1 )
    read -r r u s <<<"$out"
    real[$b]=$(echo "${real[$b]} + $r" | bc)
    user[$b]=$(echo "${user[$b]} + $u" | bc)
    sys[$b]=$(echo "${sys[$b]} + $s" | bc)
  done
done
for b in "${builds[@]}"; do
  # Two careers a run.
  printf "%s: one career %.2f s wall, %.2f s user, %.2f s system (mean of %d runs)\n" "$b" \
    "$(echo "${real[$b]} / (2 * $runs)" | bc -l)" "$(echo "${user[$b]} / (2 * $runs)" | bc -l)" \
    "$(echo "${sys[$b]} / (2 * $runs)" | bc -l)" "$runs"
done
