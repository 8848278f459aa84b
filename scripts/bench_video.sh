#!/usr/bin/env bash
# The video window's speed under Wine: a double-click on the picture to full
# screen (median of N, default 10), and the CPU cost of playing the demo
# clip windowed against a bare DirectShow player drawing into a plain window,
# and the subtitles' window drawing a cue change over a picture 1080 and
# 2160 pixels high (subtitle_overlay_timing.exe, median of 21).
# The native arithmetic (PlaceVideo, ZoomStep) is build/native-bench/video_geometry_bench,
# the subtitles' reading, look-up and wrapping build/native-bench/subtitles_bench.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
count="${1:-10}"
tivolane_ensure_packages
windows_dir="$(tivolane_build_windows Tivolane bare_player probe subtitle_overlay_timing)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine
TIVOLANE_WINDOWS_BUILD="$windows_dir" TIVOLANE_BENCH_DIR="$TIVOLANE_BUILD/bench" \
    python3 "$TIVOLANE_ROOT/tests/bench/video_timing.py" "$count"
(cd "$windows_dir" && wine subtitle_overlay_timing.exe)
