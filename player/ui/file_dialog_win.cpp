#include "player/ui/file_dialog_win.h"

#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "player/ui/text_win.h"

namespace tivolane::ui {
namespace {

// A filter of the form "name|pattern|name|pattern" as the open dialog wants
// it: each part ended by a NUL, the whole by a second one.
std::wstring DialogFilter(const std::string& text) {
    std::wstring filter = Widen(text);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    return filter;
}

}  // namespace

std::string AskFileToOpen(HWND owner, const std::string& title, const std::string& filter,
                          const std::string& folder) {
    const std::wstring filterText = DialogFilter(filter);
    const std::wstring titleText = Widen(title);
    const std::wstring folderText = Widen(folder);
    std::wstring name(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterText.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = titleText.c_str();
    dialog.lpstrInitialDir = folderText.empty() ? nullptr : folderText.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&dialog)) return {};
    name.resize(wcslen(name.c_str()));
    return Narrow(name);
}

}  // namespace tivolane::ui
