#!/usr/bin/env bash
# Times the player's menu sequence through the menu control's dispatch
# interface under Wine: Reset then 25 AddItem calls by DISPID, 41 runs,
# median printed by menu_host. Builds the Windows tree first.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
trap tivolane_cleanup EXIT
windows_dir="$TIVOLANE_BUILD/windows"
[ -f "$windows_dir/menu_host.exe" ] || windows_dir="$(tivolane_build_windows)"
tivolane_start_display
tivolane_start_wine
(cd "$windows_dir" && wine menu_host.exe bench file)
