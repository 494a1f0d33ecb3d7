#!/usr/bin/env bash
# Runs the monkey over the whole app (make monkey; tests/app/monkey/Monkey.h) for a number of
# events in all, split over MONKEY_SHARDS processes at once, each with its own seed (the first
# MONKEY_SEED, then one more each). At the end it prints each shard's events, app time and
# screens entered, and the replay line of each failure; any failure fails the run, and so does
# a screen or modal that no seed entered.
#   tools/run-monkey.sh [build folder] [events in all]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
events=${2:-100000}
shards=${MONKEY_SHARDS:-8}
seed=${MONKEY_SEED:-1}
out=$build/monkey-out
per=$(((events + shards - 1) / shards))

rm -rf "$out"
mkdir -p "$out"
echo "run-monkey: $events events over $shards seeds from $seed ($per each); logs in $out/"
for ((i = 0; i < shards; i++)); do
    s=$((seed + i))
    MONKEY_SEED=$s MONKEY_EVENTS=$per MONKEY_SCREENS_OVER_ALL_SEEDS=1 ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/tests/app/monkey/app_monkey_tests" >"$out/seed-$s.log" 2>&1 &
done
wait
status=0
for ((i = 0; i < shards; i++)); do
    s=$((seed + i))
    log=$out/seed-$s.log
    grep -h '^monkey:' "$log" || echo "monkey: seed $s: no report (crashed?)"
    if ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
        status=1
        grep -h -m3 -E 'replay with|died at event|ERROR: [A-Za-z]+Sanitizer|runtime error|never entered' "$log" ||
            echo "seed $s failed; see $log"
    fi
done
# Every screen and modal entered by one seed or another.
for screen in splash intro home painting done help settings confirm-art; do
    if ! grep -h '^monkey: states entered:' "$out"/seed-*.log | grep -q " $screen [0-9]"; then
        echo "run-monkey: $screen was never entered"
        status=1
    fi
done
total=$(grep -h -o '^monkey: seed [0-9]*, [0-9]* events' "$out"/seed-*.log | awk '{n += $4} END {print n + 0}')
echo "run-monkey: $total events played"
exit $status
