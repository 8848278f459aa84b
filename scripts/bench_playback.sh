#!/usr/bin/env bash
# CPU cost of playing a 10 s WAV under Wine: Tivolane.exe against a bare
# DirectShow player, side by side (median of N runs each, default 3).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
runs="${1:-3}"
tivolane_ensure_packages
windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine
TIVOLANE_WINDOWS_BUILD="$windows_dir" TIVOLANE_BENCH_DIR="$TIVOLANE_BUILD/bench" \
    python3 "$TIVOLANE_ROOT/tests/bench/playback_cpu.py" "$runs"
