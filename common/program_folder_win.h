// The folder of the running program, with its final backslash: where the
// program finds the files it ships with (skin, helper programs).
#pragma once

#include <windows.h>

#include <string>

namespace tivolane::ui {

inline std::wstring ProgramFolder() {
    // The longest path Windows knows; a name cut short would give no folder.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace tivolane::ui
