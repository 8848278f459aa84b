#!/usr/bin/env bash
# Times the window shape with the real GDI under Wine (window_shape_timing.exe).
# Builds the Windows tree first when the program is missing.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
trap tivolane_cleanup EXIT
windows_dir="$TIVOLANE_BUILD/windows"
[ -f "$windows_dir/window_shape_timing.exe" ] || windows_dir="$(tivolane_build_windows)"
tivolane_start_wine
(cd "$windows_dir" && wine window_shape_timing.exe)
