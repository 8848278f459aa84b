#!/usr/bin/env bash
# Runs the e2e tier alone, or the tests whose names contain one of the given
# words: scripts/e2e.sh [word...]. For working on one test; scripts/test.sh
# runs everything.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_wine_session
python3 "$TIVOLANE_ROOT/tests/e2e/run_e2e.py" "$@"
