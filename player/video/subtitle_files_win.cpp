/*
 * Answers the subtitle search's folder questions from the file system. EntryNames lists one folder
 * with FindFirstFileExW and keeps either its files or its subfolders, and FileSize reads a file's
 * attributes.
 */
#include "player/video/subtitle_files_win.h"

#include <windows.h>

#include <string_view>

#include "player/ui/text_win.h"

namespace tivolane {

namespace {

// A search handle, closed once.
class FindHandle {
  public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    // FindFirstFileExW returns INVALID_HANDLE_VALUE on failure; only a real handle is closed, on
    // every return path.
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

// The names of a folder's entries that are folders (or are not), without
// "." and "..".
std::vector<std::string> EntryNames(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    // Checked first because pattern.back() below needs a non-empty string.
    if (folder.empty()) return names;
    std::wstring pattern = ui::Widen(folder);
    if (pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry{};
    const FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                             FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH));
    if (!search.Valid()) return names;
    do {
        const std::wstring_view name = entry.cFileName;
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder != folders || name == L"." || name == L"..") continue;
        names.push_back(ui::Narrow(name));
    } while (FindNextFileW(search.Get(), &entry));
    return names;
}

}  // namespace

std::vector<std::string> SystemFolderListing::FileNames(const std::string& folder) {
    return EntryNames(folder, false);
}

std::vector<std::string> SystemFolderListing::FolderNames(const std::string& folder) {
    return EntryNames(folder, true);
}

std::optional<uint64_t> SystemFolderListing::FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (path.empty() ||
        !GetFileAttributesExW(ui::Widen(path).c_str(), GetFileExInfoStandard, &facts)) {
        return std::nullopt;
    }
    // The two 32-bit halves join: high 1 and low 5 give 4294967301 bytes.
    return static_cast<uint64_t>(facts.nFileSizeHigh) << 32 | facts.nFileSizeLow;
}

}  // namespace tivolane
