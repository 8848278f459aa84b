#include "player/startup/command_line_win.h"

#include <windows.h>

#include "player/startup/command_line.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The path as the system completes it against the working folder; the path
// as it is when the system cannot.
std::string FullPathName(const std::string& path) {
    const std::wstring wide = ui::Widen(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return ui::Narrow(full);
        }
        full.resize(length);  // the length needed, with its NUL
    }
}

}  // namespace

std::string WithFullPathNames(const std::string& arguments) {
    return WithAbsolutePaths(arguments, FullPathName);
}

}  // namespace tivolane
