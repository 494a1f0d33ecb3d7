#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a set time (make fuzz; fuzz/README.md), FUZZ_JOBS
# of them at once, each on a working corpus in the build folder that starts from its seeds in
# fuzz/corpus/ (the seeds in the tree are never written). A target is started again after a
# failing input, so one known fault does not end its run. At the end it prints each
# target's executions and coverage, and what each kept failing input breaks; any fails the run.
#   tools/run-fuzz.sh [build folder] [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-180}
jobs=${FUZZ_JOBS:-4}
out=$build/fuzz-out

run_target() {
    local target=$1 dir=$out/$1 end=$((SECONDS + seconds))
    local dict=()
    [[ -f fuzz/dict/$target.dict ]] && dict=(-dict="fuzz/dict/$target.dict")
    rm -rf "$dir/found" "$dir/log"
    mkdir -p "$dir/corpus" "$dir/found"
    # A failing input ends a run; the next one goes on from the corpus gathered so far.
    while ((SECONDS < end)); do
        "$build/fuzz/$target" "${dict[@]}" -max_total_time=$((end - SECONDS)) -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$dir/found/" "$dir/corpus" "fuzz/corpus/$target" \
            >>"$dir/log" 2>&1 || true
    done
}

# What a kept input breaks: the first line that says so when the target runs it again.
breakage() {
    local what
    what=$("$build/fuzz/$1" "$2" 2>&1 |
        grep -m1 -oE 'Pango refuses.*|property does not hold: .*|ERROR: [A-Za-z]+: [a-z-]+|runtime error: .*|deadly signal' |
        sed -E 's/ on line [0-9]+ char [0-9]+//' || true)
    echo "${what:-no longer fails}"
}

targets=()
for seeds in fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
done
echo "run-fuzz: ${#targets[@]} targets, ${seconds} s each, ${jobs} at once; logs in $out/<target>/log"
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n
    done
    run_target "$target" &
done
wait

status=0
printf '%-16s %12s %8s %8s %8s\n' target executions cov ft failing
for target in "${targets[@]}"; do
    runs=$(grep -o 'number_of_executed_units: [0-9]*' "$out/$target/log" | awk '{n += $2} END {print n + 0}')
    cov=$(grep -o ' cov: [0-9]*' "$out/$target/log" | tail -1 | awk '{print $2}')
    ft=$(grep -o ' ft: [0-9]*' "$out/$target/log" | tail -1 | awk '{print $2}')
    found=$(find "$out/$target/found" -type f | wc -l)
    ((found == 0)) || status=1
    printf '%-16s %12s %8s %8s %8s\n' "$target" "$runs" "$cov" "$ft" "$found"
done
# Each distinct breakage once, with one input that shows it (of the first 20 kept).
for target in "${targets[@]}"; do
    find "$out/$target/found" -type f | sort | head -20 | while read -r input; do
        echo "$target: $(breakage "$target" "$input")|$input"
    done | sort -t'|' -k1,1 -u | sed 's/|/ e.g. /'
done
exit $status
