#!/usr/bin/env bash
# The player, as a user starts it: builds what is missing, starts a display
# and a sound server only where none runs, and plays the files given, or a
# short demo clip made here.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT

tivolane_ensure_packages
mkdir -p "$TIVOLANE_BUILD"
windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_sound
tivolane_start_wine

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    demo="$TIVOLANE_BUILD/demo/demo.avi"
    if [ ! -f "$demo" ]; then
        "$TIVOLANE_ROOT/tests/fixtures/make_media.sh" demo "$demo"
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
