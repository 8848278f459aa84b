#!/usr/bin/env bash
# Builds the Windows packages from this checkout into build/dist:
#   Tivolane-<version>-setup.exe     the setup (NSIS, for the current user)
#   Tivolane-<version>-portable.zip  the programs and a short text on use
# The version is read from player/startup/version.h. Run as root on a fresh
# Debian machine, it installs the packages it misses (NSIS among them).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
trap tivolane_cleanup EXIT

# Only what building the programs and the packages needs.
TIVOLANE_PACKAGES=(cmake make python3 googletest g++-mingw-w64-x86-64 wine64-tools libwine-dev nsis)
tivolane_ensure_packages

version_part() {
    sed -n "s/.*$1 = \([0-9][0-9]*\);.*/\1/p" "$TIVOLANE_ROOT/player/startup/version.h"
}
version="$(version_part kVersionMajor).$(version_part kVersionMinor).$(version_part kVersionRevision)"
if ! [[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    log "no version found in player/startup/version.h (read: '$version')"
    exit 1
fi

log "building the programs"
programs="$(tivolane_build_windows Tivolane TivolaneCheck kivmeacx)"
dist="$TIVOLANE_BUILD/dist"
mkdir -p "$dist"
setup="$dist/Tivolane-$version-setup.exe"
zip="$dist/Tivolane-$version-portable.zip"
rm -f "$setup" "$zip"

log "making $setup"
: >"$dist/makensis.log"
tivolane_logged "$dist/makensis.log" makensis -V2 -DVERSION="$version" -DPROGRAMS="$programs" \
    -DOUTFILE="$setup" "$TIVOLANE_ROOT/installer/tivolane.nsi"

log "making $zip"
python3 - "$zip" "$programs" "$TIVOLANE_ROOT/installer/portable.txt" <<'PYTHON'
import pathlib, sys, zipfile
zip_path, programs, text = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as archive:
    for name in ("Tivolane.exe", "TivolaneCheck.exe", "kivmeacx.ocx"):
        archive.write(programs / name, name)
    # Windows line ends, for any text editor there.
    archive.writestr("README.txt", text.read_text("utf-8").replace("\n", "\r\n"))
PYTHON
echo "$setup"
echo "$zip"
