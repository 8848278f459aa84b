#!/usr/bin/env bash
# The player, as a user starts it: builds what is missing, starts a display
# and a sound server only where none runs, and plays the files given, or a
# short demo clip made here.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT

tivolane_ensure_packages
mkdir -p "$TIVOLANE_BUILD"
log "building Tivolane.exe, its file check helper and kivmeacx.ocx (the first build takes a few minutes)"
if ! windows_dir="$(tivolane_build_windows Tivolane kivmeacx)"; then
    log "the build failed (above); nothing was started"
    exit 1
fi
tivolane_start_display
if [ "$TIVOLANE_OWN_DISPLAY" = 1 ]; then
    # Nobody sees a virtual display: what it shows goes to a picture file.
    screen="$TIVOLANE_BUILD/screen.png"
    (
        while sleep 3; do
            import -window root "$screen.part.png" 2>/dev/null && mv -f "$screen.part.png" "$screen"
        done
    ) &
    tivolane_remember $!
    log "no display was running: the player shows on the virtual display $DISPLAY"
    log "its picture is written to $screen every 3 seconds (or point a VNC server at $DISPLAY)"
fi
tivolane_start_sound
tivolane_start_wine

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    demo="$TIVOLANE_BUILD/demo/demo.avi"
    if [ ! -f "$demo" ]; then
        # Made beside and renamed: an interrupted run leaves no half clip.
        "$TIVOLANE_ROOT/tests/fixtures/make_media.sh" demo "${demo%.avi}.part.avi"
        mv -f "${demo%.avi}.part.avi" "$demo"
    fi
    files=("$demo")
fi
arguments=()
for file in "${files[@]}"; do
    case "$file" in
        /*) arguments+=("$(tivolane_winpath "$file")") ;;
        *) arguments+=("$(tivolane_winpath "$PWD/$file")") ;;
    esac
done
log "starting Tivolane.exe ${arguments[*]}"
wine "$windows_dir/Tivolane.exe" "${arguments[@]}"
