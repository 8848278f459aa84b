#!/usr/bin/env bash
# Every real-world media file and playlist of ../shared/realworld given to a
# fresh player, then all media files as one list (tests/e2e/realworld_sweep.py);
# about 15 minutes. scripts/realworld_sweep.sh [word...] sweeps only the files
# whose names contain a word.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_wine_session
python3 "$TIVOLANE_ROOT/tests/e2e/realworld_sweep.py" "$@"
