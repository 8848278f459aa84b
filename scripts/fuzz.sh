#!/usr/bin/env bash
# Runs every fuzz target in turn (or only the targets named) for the given
# seconds each (default 60), or until it has made the given number of runs
# when that comes first, each adding to its own corpus in build/fuzz-corpus (kept between runs,
# seeded from tests/fuzz/seeds.py and the real-world files), and prints per
# target its executions, its coverage (libFuzzer's "cov:") and its findings
# (inputs kept as build/fuzz-corpus/<target>-crash-* and the like).
# Exits non-zero when a target found a fault.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$TIVOLANE_ROOT/scripts/fuzz_lib.sh"

seconds="${1:-60}"
runs="${2:--1}"
targets=("${TIVOLANE_FUZZ_TARGETS[@]}")
[ $# -gt 2 ] && targets=("${@:3}")
tivolane_ensure_packages
fuzz_dir="$(tivolane_build_fuzz)"
corpora="$TIVOLANE_BUILD/fuzz-corpus"
mkdir -p "$corpora"

faults=0
printf '%-16s %12s %8s %s\n' target executions cov findings
for target in "${targets[@]}"; do
    status=ok
    tivolane_fuzz_run "$fuzz_dir" "$target" "$corpora/$target" -max_total_time="$seconds" -runs="$runs" || status=fault
    output="$corpora/$target.log"
    executions=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$output" | grep -Eo '[0-9]+$' || true)
    [ -n "$executions" ] || executions=$(grep -Eo '^#[0-9]+' "$output" | tail -n 1 | tr -d '#')
    cov=$(grep -Eo 'cov: [0-9]+' "$output" | tail -n 1 | grep -Eo '[0-9]+' || true)
    findings=$(find "$corpora" -maxdepth 1 -name "$target-*" -type f | wc -l)
    [ "$status" = fault ] && faults=$((faults + 1))
    printf '%-16s %12s %8s %s\n' "$target" "${executions:-?}" "${cov:-?}" \
        "$findings$([ "$findings" -gt 0 ] && echo " ($corpora/$target-*)")"
done
[ "$faults" -eq 0 ]
