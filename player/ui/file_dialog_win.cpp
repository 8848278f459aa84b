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

// The open or the save dialog; the chosen path, or "" when cancelled.
std::string AskFileName(bool save, HWND owner, const std::string& title, const std::string& filter,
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
    // The player asks its own question before a file is replaced.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | (save ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return {};
    name.resize(wcslen(name.c_str()));
    return Narrow(name);
}

}  // namespace

std::string AskFileToOpen(HWND owner, const std::string& title, const std::string& filter,
                          const std::string& folder) {
    return AskFileName(false, owner, title, filter, folder);
}

std::string AskFileToSave(HWND owner, const std::string& title, const std::string& filter,
                          const std::string& folder) {
    return AskFileName(true, owner, title, filter, folder);
}

}  // namespace tivolane::ui
