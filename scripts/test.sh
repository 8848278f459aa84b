#!/usr/bin/env bash
# Builds both layers and runs the three test tiers: unit (native, under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each
# fuzz target), wine (the Win32 layer against the real APIs) and e2e (the
# program driven as a user would), after a check that includes point down
# the layers.
# Ends with one line "N passed, N failed"; exits non-zero on any failure.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT

passed=0
failed=0

# Adds the counts of a GoogleTest run from its output; a run that crashed
# or printed no summary counts as one failure.
count_gtest() {
    local output="$1" status="$2" name="$3"
    local ok bad
    ok=$(grep -Eo '^\[  PASSED  \] [0-9]+' "$output" | grep -Eo '[0-9]+$' || true)
    bad=$(grep -Eo '^\[  FAILED  \] [0-9]+ test' "$output" | grep -Eo '[0-9]+' || true)
    ok=${ok:-0}
    bad=${bad:-0}
    if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then
        log "$name ended with status $status without a test failure: counted as one failure"
        tail -n 30 "$output" >&2
        bad=1
    fi
    [ "$bad" -ne 0 ] && grep -E '^\[  FAILED  \]' "$output" >&2 || true
    log "$name: $ok passed, $bad failed"
    passed=$((passed + ok))
    failed=$((failed + bad))
}

# The e2e tier also builds the setup and the portable zip.
TIVOLANE_PACKAGES+=(nsis)
tivolane_ensure_packages
mkdir -p "$TIVOLANE_BUILD/results"
results="$TIVOLANE_BUILD/results"

# One command counted as one test; its output goes with the log.
count_check() {
    if "$@" >&2; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
}

# The include layers (the checker's own cases, then the tree): a broken
# rule fails the command, but the tiers still run.
log "include layers"
count_check python3 "$TIVOLANE_ROOT/scripts/check_layers.py" --self-test
count_check python3 "$TIVOLANE_ROOT/scripts/check_layers.py"

log "unit tier (native, sanitizers on)"
native_dir="$(tivolane_build_native asan)"
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$native_dir/unit_tests" >"$results/unit.txt" 2>&1 || status=$?
count_gtest "$results/unit.txt" "$status" unit

# Each fuzz target, a short fixed run on its seeds: one test each.
log "fuzz targets (short runs on their seeds)"
source "$TIVOLANE_ROOT/scripts/fuzz_lib.sh"
if fuzz_dir="$(tivolane_build_fuzz)"; then
    rm -rf "$results/fuzz"
    for target in "${TIVOLANE_FUZZ_TARGETS[@]}"; do
        count_check tivolane_fuzz_run "$fuzz_dir" "$target" "$results/fuzz/$target" -runs=2000
    done
else
    failed=$((failed + ${#TIVOLANE_FUZZ_TARGETS[@]}))
fi

log "building the Windows deliverables"
windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine

tivolane_make_fixtures

log "wine tier"
status=0
(cd "$windows_dir" && timeout 600 wine wine_tests.exe) >"$results/wine.txt" 2>&1 || status=$?
count_gtest "$results/wine.txt" "$status" wine

log "e2e tier"
status=0
TIVOLANE_WINDOWS_BUILD="$windows_dir" timeout 1800 python3 "$TIVOLANE_ROOT/tests/e2e/run_e2e.py" \
    >"$results/e2e.txt" 2>&1 || status=$?
grep -E '^(PASS|FAIL) ' "$results/e2e.txt" >&2 || true
ok=$(grep -c '^PASS ' "$results/e2e.txt" || true)
bad=$(grep -c '^FAIL ' "$results/e2e.txt" || true)
if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then
    tail -n 30 "$results/e2e.txt" >&2
    bad=1
fi
log "e2e: $ok passed, $bad failed"
passed=$((passed + ok))
failed=$((failed + bad))

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
