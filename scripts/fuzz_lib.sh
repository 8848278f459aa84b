# The fuzz targets' build and runs, shared by test.sh (short runs on the
# seeds) and fuzz.sh (long runs); sourced after lib.sh.

TIVOLANE_FUZZ_TARGETS=(
    skin_file m3u playlist_load media_header command_line settings trace
    window_shape menu_command menu_properties menu_pixels screenshot options text_encoding
    subtitles
)

# The targets, built natively with clang from the portable sources they
# need; prints the build folder.
tivolane_build_fuzz() {
    local dir="$TIVOLANE_BUILD/fuzz"
    : >"$dir.log" || return 1
    tivolane_logged "$dir.log" cmake -S "$TIVOLANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTIVOLANE_FUZZ=ON || return 1
    tivolane_logged "$dir.log" cmake --build "$dir" -j "$(nproc)" --target fuzz_targets || return 1
    echo "$dir"
}

# The real-world folder whose files also seed a target (none when absent).
tivolane_fuzz_realworld() {
    local realworld="$TIVOLANE_ROOT/../shared/realworld"
    case "$1" in
        m3u | playlist_load | command_line | trace | text_encoding) realworld+=/playlists ;;
        media_header) realworld+=/media ;;
        subtitles) realworld+=/subtitles ;;
        *) return 0 ;;
    esac
    if [ -d "$realworld" ]; then
        echo "$realworld"
    else
        log "no real-world files at $realworld: $1 starts from its own seeds only"
    fi
}

# The longest input a target is given: a skin holds 20003 bytes of text
# part before its images; a media header is read in its first 64 KiB.
tivolane_fuzz_max_len() {
    case "$1" in
        skin_file) echo 32768 ;;
        media_header) echo 65536 ;;
        *) echo 8192 ;;
    esac
}

# Runs one target: $1 the fuzz build, $2 the target, $3 the corpus folder it
# adds to (made when missing; its findings go beside it as <corpus>-crash-*
# and the run's output to <corpus>.log), then libFuzzer options. The seeds
# are written afresh and read with the real-world folder, which is never
# written. Fails, showing the log's end, when the target found a fault.
tivolane_fuzz_run() {
    local dir="$1" target="$2" corpus="$3"
    shift 3
    local seeds="$TIVOLANE_BUILD/fuzz-seeds/$target"
    rm -rf "$seeds"
    python3 "$TIVOLANE_ROOT/tests/fuzz/seeds.py" "$target" "$seeds" || return 1
    mkdir -p "$corpus"
    local inputs=("$corpus" "$seeds")
    local realworld
    realworld="$(tivolane_fuzz_realworld "$target")"
    [ -n "$realworld" ] && inputs+=("$realworld")
    if ! "$dir/${target}_fuzz" -max_len="$(tivolane_fuzz_max_len "$target")" -timeout=10 \
        -malloc_limit_mb=512 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$corpus-" "$@" "${inputs[@]}" >"$corpus.log" 2>&1; then
        log "fuzz target $target found a fault (see $corpus.log)"
        tail -n 40 "$corpus.log" >&2
        return 1
    fi
}
