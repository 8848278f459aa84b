#!/usr/bin/env bash
# What opening a file that works costs under Wine (tests/bench/opening_cost.py),
# median of N runs (default 10). TIVOLANE_BASELINE_BUILD=<build folder> runs
# another build's Tivolane.exe alternately and prints the difference.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_wine_session
python3 "$TIVOLANE_ROOT/tests/bench/opening_cost.py" "$@"
