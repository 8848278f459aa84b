#!/usr/bin/env bash
# The soak: the player plays a long playlist under Wine for N minutes
# (default 60) while gestures come every few seconds, and what it holds is
# sampled each minute; prints the table, writes soak.png and fails when a
# measure grew by more than 1 % after the first five minutes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
minutes="${1:-60}"
tivolane_wine_session
TIVOLANE_BENCH_DIR="$TIVOLANE_BUILD/bench" \
    python3 "$TIVOLANE_ROOT/tests/bench/soak.py" "$minutes"
