#!/usr/bin/env bash
# Runs the e2e tier alone, or the tests whose names contain one of the given
# words: scripts/e2e.sh [word...]. For working on one test; scripts/test.sh
# runs everything.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_ensure_packages
windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine
tivolane_make_fixtures
TIVOLANE_WINDOWS_BUILD="$windows_dir" python3 "$TIVOLANE_ROOT/tests/e2e/run_e2e.py" "$@"
