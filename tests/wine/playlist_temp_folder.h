// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends; and small file helpers.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "player/ui/text_win.h"

namespace tivolane {

// Copying is deleted because two copies would each remove the same folder.
class PlaylistTempFolder {
  public:
    PlaylistTempFolder() {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        // The process id plus a counter keeps folders apart across processes and across instances
        // in one process, for example tivolane_playlist_4321_0 and then tivolane_playlist_4321_1.
        path_ = std::filesystem::path(base) /
                (L"tivolane_playlist_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                 std::to_wstring(counter_++));
        // Clears anything left by an earlier run that had the same id and counter.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~PlaylistTempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PlaylistTempFolder(const PlaylistTempFolder&) = delete;
    PlaylistTempFolder& operator=(const PlaylistTempFolder&) = delete;

    // The UTF-8 path of a name in the folder.
    std::string Utf8(const std::wstring& name) const {
        return ui::Narrow((path_ / name).wstring());
    }
    std::filesystem::path Path(const std::wstring& name) const { return path_ / name; }
    const std::filesystem::path& Folder() const { return path_; }

    // Creates a file holding these bytes.
    void Write(const std::wstring& name, const std::string& bytes) const {
        // CREATE_ALWAYS empties an existing file. If the file cannot be opened, nothing is written
        // and nothing is reported.
        const HANDLE file = CreateFileW((path_ / name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    std::string Read(const std::wstring& name) const {
        // A missing file reads as an empty string.
        std::ifstream file(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Counts only the folder's direct entries, subfolders included, without looking inside them.
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                 std::filesystem::directory_iterator()));
    }

  private:
    // Shared by all instances in the process, so each new folder gets the next number.
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace tivolane
