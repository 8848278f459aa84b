#!/usr/bin/env bash
# Every benchmark of the project in one go: the native ones (built
# natively, optimised, with FFTW as the transform's yardstick) and the
# scripted timings under Wine, printed as one table of figures, yardsticks
# measured in the same run, ratios and goals. Each benchmark's own output
# stays in build/bench/<name>.log. The single bench_*.sh scripts still run
# one benchmark alone.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT
tivolane_wine_session
TIVOLANE_NATIVE_BUILD="$(tivolane_build_native off)"
export TIVOLANE_NATIVE_BUILD
clip="$TIVOLANE_FIXTURES_DIR/cinepak640.avi"
[ -f "$clip" ] || "$TIVOLANE_ROOT/tests/fixtures/make_media.sh" avi-cinepak-640 "$clip" 4
TIVOLANE_BENCH_DIR="$TIVOLANE_BUILD/bench" python3 "$TIVOLANE_ROOT/tests/bench/bench_table.py"
