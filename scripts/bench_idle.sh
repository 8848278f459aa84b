#!/usr/bin/env bash
# What a resting player costs: CPU over 30 s of a player paused after its
# file ended, against a bare program with the same two 25 ms timers (a
# keyboard poll and a scrolling strip). scripts/bench_idle.sh [runs]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
runs="${1:-3}"
tivolane_wine_session
TIVOLANE_BENCH_DIR="$TIVOLANE_BUILD/bench" python3 "$TIVOLANE_ROOT/tests/bench/idle_cost.py" "$runs"
