#!/usr/bin/env bash
# Start-up time under Wine: from process start to the main window being
# mapped on the X display, for Tivolane.exe and for a bare Win32 program that
# only opens one window, side by side in one run (median of N runs each,
# default 5, with a warm wineserver); and the quit: from a close request to
# the process's end ("process end"), for both programs.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
runs="${1:-5}"
tivolane_ensure_packages
windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine
TIVOLANE_WINDOWS_BUILD="$windows_dir" python3 "$TIVOLANE_ROOT/tests/bench/startup_time.py" "$runs"
