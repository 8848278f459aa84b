/*
 * Enumerates every display monitor. The callback appends one Monitor per monitor the system can
 * describe, and LoadVirtualScreen empties the list first and returns its count.
 */
#include "player/video/virtual_screen_win.h"

#include <algorithm>

namespace tivolane {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, LPRECT, LPARAM list) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    // A monitor whose information can't be read is skipped, and returning TRUE keeps the
    // enumeration going.
    if (!GetMonitorInfoW(handle, &info)) return TRUE;
    Monitor monitor;
    monitor.handle = handle;
    monitor.bounds = info.rcMonitor;
    monitor.work = info.rcWork;
    monitor.IsMainMonitor = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    const wchar_t* name = info.szDevice;
    monitor.Name.assign(name, std::find(name, name + CCHDEVICENAME, L'\0'));
    reinterpret_cast<std::vector<Monitor>*>(list)->push_back(std::move(monitor));
    return TRUE;
}

}  // namespace

int VirtualScreen::LoadVirtualScreen() {
    monitors_.clear();
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors_));
    // The result is at least 1, even when Monitors() is empty.
    return std::max(1, static_cast<int>(monitors_.size()));
}

}  // namespace tivolane
