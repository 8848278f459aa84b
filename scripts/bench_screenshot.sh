#!/usr/bin/env bash
# What a screenshot of a 640 x 480 AVI frame to JPEG costs under Wine, from
# the key press to the file closed (tests/bench/screenshot_timing.py),
# median of N presses (default 15). The clip is made once (Cinepak encoding
# at this size takes minutes).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_wine_session
clip="$TIVOLANE_FIXTURES_DIR/cinepak640.avi"
[ -f "$clip" ] || "$TIVOLANE_ROOT/tests/fixtures/make_media.sh" avi-cinepak-640 "$clip" 4
python3 "$TIVOLANE_ROOT/tests/bench/screenshot_timing.py" "$@"
