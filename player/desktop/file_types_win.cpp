/*
 * Implements the Registry port over the Win32 registry functions, widening the core's strings for
 * each call and narrowing what is read back, and runs the claim made at start. ReadString and
 * Exists open a key for querying only, while WriteString creates keys as needed and, when the
 * classes root refuses a write, repeats it under the current user's Software\Classes.
 * RegisterPlayerFileTypes adds the values written for the file types and for the capabilities, and
 * only a total above 0 reaches the shell.
 */
#include "player/desktop/file_types_win.h"

#include <windows.h>
#include <shlobj.h>

#include "common/handles_win.h"
#include "common/program_folder_win.h"
#include "player/core/trace.h"
#include "player/desktop/app_capabilities.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// Only two roots exist, so anything other than ClassesRoot goes to HKEY_CURRENT_USER.
HKEY RootKey(RegistryRoot root) {
    return root == RegistryRoot::ClassesRoot ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
}

// The opened key, or none when it cannot be opened for reading.
ui::UniqueRegistryKey OpenForReading(RegistryRoot root, const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(RootKey(root), ui::Widen(key).c_str(), 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS) {
        // A missing key and one that cannot be opened look the same: an empty handle, which makes
        // ReadString return "" and Exists return false.
        return {};
    }
    return ui::UniqueRegistryKey(opened);
}

// Returns the raw status rather than a bool, so WriteString can tell an access denial from other
// failures and retry only that one.
LSTATUS SetString(HKEY root, const std::wstring& key, const std::wstring& name,
                  const std::wstring& text) {
    HKEY opened = nullptr;
    LSTATUS status =
        RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr);
    if (status != ERROR_SUCCESS) return status;
    // Closes the created key on every return path, after the value has been set.
    const ui::UniqueRegistryKey owned(opened);
    // The size counts the terminating NUL, so the value reads back whole.
    return RegSetValueExW(opened, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

std::string SystemRegistry::ReadString(RegistryRoot root, const std::string& key,
                                       const std::string& name) {
    const ui::UniqueRegistryKey owned = OpenForReading(root, key);
    if (!owned) return {};
    HKEY opened = owned.Get();
    const std::wstring valueName = ui::Widen(name);
    const wchar_t* value = valueName.empty() ? nullptr : valueName.c_str();
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(opened, value, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    // One wide character beyond the reported size keeps room for a NUL even when the stored data
    // has none: a 10-byte value gives a 6-character buffer, offered as 12 bytes.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    // A value that grew past the buffer between the two queries makes the second one fail, and ""
    // is returned.
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(opened, value, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS) {
        return {};
    }
    // The text before the first NUL, whether or not the writer stored one.
    text.resize(std::wcslen(text.c_str()));
    return ui::Narrow(text);
}

bool SystemRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                                 const std::string& text) {
    const std::wstring wideKey = ui::Widen(key);
    const std::wstring wideName = ui::Widen(name);
    const std::wstring wideText = ui::Widen(text);
    LSTATUS status = SetString(RootKey(root), wideKey, wideName, wideText);
    // Only the classes root has a per-user fallback; a denial under the current user is reported
    // as a failure.
    if (status == ERROR_ACCESS_DENIED && root == RegistryRoot::ClassesRoot) {
        status = SetString(HKEY_CURRENT_USER, L"Software\\Classes\\" + wideKey, wideName, wideText);
    }
    return status == ERROR_SUCCESS;
}

bool SystemRegistry::Exists(RegistryRoot root, const std::string& key, const std::string& name) {
    const ui::UniqueRegistryKey opened = OpenForReading(root, key);
    if (!opened) return false;
    const std::wstring valueName = ui::Widen(name);
    // Null type and data pointers ask only whether the value exists, so any type or an empty value
    // counts.
    return RegQueryValueExW(opened.Get(), valueName.empty() ? nullptr : valueName.c_str(), nullptr,
                            nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void RegisterPlayerFileTypes() {
    SystemRegistry registry;
    // The two counts are added so that one notification covers both kinds of writes.
    const int written = RegisterFileTypes(registry, ui::Narrow(ui::ProgramFolder())) +
                        RegisterCapabilities(registry);
    // The shell keeps what it read of the associations until it is told.
    if (written > 0) SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    // Traced even when nothing was written, with 0 as the count.
    TraceEvent("file types registered", std::to_string(written));
}

}  // namespace tivolane
