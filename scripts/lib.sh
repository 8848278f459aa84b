# Shared by the README commands (run.sh, test.sh): packages, builds, and a
# private Wine prefix with a display and a sound server. Every process this
# file starts is remembered by its id and ended by tivolane_cleanup, which
# the caller installs as an EXIT trap.
set -euo pipefail

TIVOLANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TIVOLANE_BUILD="${TIVOLANE_BUILD:-$TIVOLANE_ROOT/build}"
mkdir -p "$TIVOLANE_BUILD"
TIVOLANE_PIDS=()
TIVOLANE_OWN_WINESERVER=0
TIVOLANE_OWN_DISPLAY=0

TIVOLANE_PACKAGES=(
    cmake make g++ libgtest-dev googletest libbenchmark-dev python3
    g++-mingw-w64-x86-64 wine wine64 wine64-tools libwine-dev
    xvfb xauth x11-utils xdotool xcompmgr imagemagick fonts-liberation
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    pulseaudio pulseaudio-utils
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
    gstreamer1.0-plugins-bad gstreamer1.0-libav ffmpeg sox
    libfftw3-dev
    clang libclang-rt-dev
)

log() { echo "[tivolane] $*" >&2; }

tivolane_ensure_packages() {
    local missing=()
    local package
    for package in "${TIVOLANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        log "missing packages: ${missing[*]}"
        log "run this command as root once, or: sudo apt-get install ${missing[*]}"
        return 1
    fi
    log "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# Runs a command with its output in a log file; on failure shows the log's end.
tivolane_logged() {
    local logfile="$1"
    shift
    mkdir -p "$(dirname "$logfile")"
    if ! "$@" >>"$logfile" 2>&1; then
        log "failed: $* (see $logfile)"
        tail -n 40 "$logfile" >&2
        return 1
    fi
}

# Native build of the portable layer; $1 = on/off for the sanitizers.
tivolane_build_native() {
    local sanitize="$1"
    local dir="$TIVOLANE_BUILD/native-$sanitize"
    local flag=OFF
    [ "$sanitize" = "asan" ] && flag=ON
    : >"$dir.log" || return 1
    tivolane_logged "$dir.log" cmake -S "$TIVOLANE_ROOT" -B "$dir" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVOLANE_SANITIZE="$flag" || return 1
    tivolane_logged "$dir.log" cmake --build "$dir" -j "$(nproc)" || return 1
    echo "$dir"
}

# The Windows build: the targets named, or everything; prints its folder.
# Called as "dir=$(tivolane_build_windows ...)", where errexit does not reach
# inside, so every step returns on its own failure.
tivolane_build_windows() {
    local dir="$TIVOLANE_BUILD/windows"
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    : >"$dir.log" || return 1
    tivolane_logged "$dir.log" cmake -S "$TIVOLANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$TIVOLANE_ROOT/cmake/mingw-w64.cmake" || return 1
    tivolane_logged "$dir.log" cmake --build "$dir" -j "$(nproc)" "${targets[@]}" || return 1
    echo "$dir"
}

tivolane_remember() { TIVOLANE_PIDS+=("$1"); }

tivolane_cleanup() {
    set +e
    if [ "$TIVOLANE_OWN_WINESERVER" = 1 ]; then
        wineserver -k 2>/dev/null
        wineserver -w 2>/dev/null
    fi
    local i
    for ((i = ${#TIVOLANE_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${TIVOLANE_PIDS[$i]}" 2>/dev/null
    done
    for ((i = ${#TIVOLANE_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${TIVOLANE_PIDS[$i]}" 2>/dev/null
    done
    TIVOLANE_PIDS=()
}

# A display: the one in $DISPLAY when it answers, else a private Xvfb with a
# compositing manager (layered windows are only drawn transparent under one).
tivolane_start_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        return 0
    fi
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    tivolane_remember $!
    export DISPLAY=":$number"
    local tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && { log "Xvfb did not start"; return 1; }
        sleep 0.1
    done
    xcompmgr >/dev/null 2>&1 &
    tivolane_remember $!
    TIVOLANE_OWN_DISPLAY=1
    log "display $DISPLAY started"
}

# A sound server: the running one when it answers, else a private PulseAudio
# with a null sink.
tivolane_start_sound() {
    if pactl info >/dev/null 2>&1; then
        return 0
    fi
    export XDG_RUNTIME_DIR="$TIVOLANE_BUILD/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
        >"$TIVOLANE_BUILD/pulseaudio.log" 2>&1 &
    tivolane_remember $!
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && { log "PulseAudio did not start"; return 1; }
        sleep 0.1
    done
    pactl set-default-sink nullsink >/dev/null 2>&1 || true
    # What plays is what the player's sound input records.
    pactl set-default-source nullsink.monitor >/dev/null 2>&1 || true
    log "sound server started (null sink)"
}

# A private Wine prefix inside the build folder, its server kept running
# until tivolane_cleanup.
tivolane_start_wine() {
    export WINEPREFIX="$TIVOLANE_BUILD/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        log "making the Wine prefix (about 10 s, once)"
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
    wineserver -p >/dev/null 2>&1
    TIVOLANE_OWN_WINESERVER=1
    # The prefix's background services start with the first Windows program
    # and keep its output open: let them start here, writing nowhere.
    wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
    if [ "${TIVOLANE_OWN_DISPLAY:-0}" = 1 ]; then
        # No window manager runs on our own display: Wine draws the frames
        # itself instead of waiting for one (hiding a window would wait 2 s).
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
            </dev/null >/dev/null 2>&1
    fi
}

# The Windows form of a Unix path (Wine maps / to drive Z:).
tivolane_winpath() { echo "Z:${1//\//\\}"; }

# The media files the wine and e2e tiers use, made once per build folder;
# exports TIVOLANE_FIXTURES (Windows form) and TIVOLANE_FIXTURES_DIR.
tivolane_make_fixtures() {
    local dir="$TIVOLANE_BUILD/fixtures"
    local make_media="$TIVOLANE_ROOT/tests/fixtures/make_media.sh"
    mkdir -p "$dir"
    [ -f "$dir/a.wav" ] || "$make_media" wav "$dir/a.wav" 3 440
    [ -f "$dir/b.wav" ] || "$make_media" wav "$dir/b.wav" 3 660
    [ -f "$dir/a.mp3" ] || "$make_media" mp3 "$dir/a.mp3" 3
    [ -f "$dir/raw.avi" ] || "$make_media" avi-raw "$dir/raw.avi" 3
    [ -f "$dir/cinepak.avi" ] || "$make_media" avi-cinepak "$dir/cinepak.avi" 3
    [ -f "$dir/a.mpg" ] || "$make_media" mpeg1 "$dir/a.mpg" 3
    [ -f "$dir/loud.wav" ] || "$make_media" wav-full "$dir/loud.wav" 8 440
    [ -f "$dir/quiet.wav" ] || "$make_media" wav-quiet "$dir/quiet.wav" 8 440
    [ -f "$dir/silent.wav" ] || "$make_media" wav-silent "$dir/silent.wav" 3
    export TIVOLANE_FIXTURES_DIR="$dir"
    TIVOLANE_FIXTURES="$(tivolane_winpath "$dir")"
    export TIVOLANE_FIXTURES
    # Real-world media of other projects, read where they are (tests skip without them).
    local realworld="$TIVOLANE_ROOT/../shared/realworld"
    if [ -d "$realworld" ]; then
        TIVOLANE_REALWORLD_WIN="$(tivolane_winpath "$(cd "$realworld" && pwd)")"
        export TIVOLANE_REALWORLD_WIN
    fi
}

# What a Wine tier or a benchmark runs in: the packages, the Windows build
# (exported as TIVOLANE_WINDOWS_BUILD), a display, a sound server, the Wine
# prefix and the test media.
tivolane_wine_session() {
    tivolane_ensure_packages
    TIVOLANE_WINDOWS_BUILD="$(tivolane_build_windows)"
    export TIVOLANE_WINDOWS_BUILD
    tivolane_start_display
    tivolane_start_sound
    tivolane_start_wine
    tivolane_make_fixtures
}
