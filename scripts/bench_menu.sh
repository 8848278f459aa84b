#!/usr/bin/env bash
# The context menu's speed under Wine: right click to the menu on screen and
# the player's own preparation of it (median of N right clicks, default 20).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
runs="${1:-20}"
tivolane_ensure_packages
windows_dir="$(tivolane_build_windows Tivolane kivmeacx probe)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine
TIVOLANE_WINDOWS_BUILD="$windows_dir" python3 "$TIVOLANE_ROOT/tests/bench/context_menu_timing.py" "$runs"
