#!/usr/bin/env bash
# The soak's yardstick: a bare DirectShow program plays a few of the soak's
# files N times each (default 20), a graph of its own each time, and its
# private memory is sampled after every round; prints what the platform
# alone keeps per graph, to set beside the soak's figures.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
rounds="${1:-20}"
tivolane_wine_session
python3 "$TIVOLANE_ROOT/tests/bench/platform_growth.py" "$rounds"
