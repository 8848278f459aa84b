/*
 * Reads, checks and replaces playlist list files with Win32 file calls, taking UTF-8 paths that
 * WidePath widens first. Every handle comes from OpenFile in an owner that closes it when it
 * leaves scope. ReplaceListFile writes into an empty file that TemporaryFileBeside creates in the
 * target's folder, then moves it over the target, and deletes that temporary file if any step
 * fails.
 */
#include "player/playlist/playlist_files_win.h"

#include <windows.h>

#include <algorithm>

#include "common/handles_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// 64 shifted left by 20 bits is 64 MiB; a larger file is refused rather than read into memory.
constexpr LONGLONG kMaxListFileBytes = 64LL << 20;

// A wide path for the file APIs; nothing when the name holds a NUL, which
// would silently cut it short.
std::optional<std::wstring> WidePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    return ui::Widen(path);
}

// An open file, or an empty owner when it cannot be opened.
ui::UniqueKernelHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
    // Readers let others read alongside them; a writer opens with no sharing, so no one else can
    // open a half-written file.
    HANDLE file = CreateFileW(path.c_str(), access, access == GENERIC_READ ? FILE_SHARE_READ : 0,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return ui::UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // At most 1 MiB per call keeps the length within a DWORD; a 3 MiB string takes at least
        // three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        // A call that reports success but writes nothing would loop forever, so it counts as a
        // failure.
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    // Flushing puts the bytes on disk before the caller renames the file into place.
    return FlushFileBuffers(file) != FALSE;
}

// A new, empty file of a unique name in the folder of `target`.
std::optional<std::wstring> TemporaryFileBeside(const std::wstring& target) {
    // Without a buffer the call returns the needed length including the NUL; a second result that
    // is not below it means the path changed in between.
    const DWORD length = GetFullPathNameW(target.c_str(), 0, nullptr, nullptr);
    if (length == 0) return std::nullopt;
    std::wstring full(length, L'\0');
    wchar_t* name = nullptr;
    const DWORD copied = GetFullPathNameW(target.c_str(), length, full.data(), &name);
    if (copied == 0 || copied >= length || !name) return std::nullopt;
    const std::wstring folder(full.data(), name);
    wchar_t temporary[MAX_PATH];
    // With 0 as the unique number the system picks a free name and creates the empty file, which
    // is why the later open uses TRUNCATE_EXISTING.
    if (GetTempFileNameW(folder.c_str(), L"tvl", 0, temporary) == 0) return std::nullopt;
    return std::wstring(temporary);
}

}  // namespace

bool PlaylistPathExists(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    return wide && GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> ReadListFile(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) return std::nullopt;
    const ui::UniqueKernelHandle file = OpenFile(*wide, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxListFileBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                      &read, nullptr) ||
            read == 0) {
            break;  // the file shrank meanwhile: keep what was read
        }
        done += read;
    }
    // Trims to the bytes actually read when the loop stopped early.
    bytes.resize(done);
    return bytes;
}

bool ReplaceListFile(const std::string& path, const std::string& bytes) {
    const std::optional<std::wstring> target = WidePath(path);
    if (!target) return false;
    const std::optional<std::wstring> temporary = TemporaryFileBeside(*target);
    if (!temporary) return false;
    bool written = false;
    {
        const ui::UniqueKernelHandle file = OpenFile(*temporary, GENERIC_WRITE, TRUNCATE_EXISTING);
        // The inner scope closes the handle before the move, which could not take over a file
        // still held open with no sharing.
        written = file && WriteAll(file.Get(), bytes);
    }
    if (written && MoveFileExW(temporary->c_str(), target->c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    // Runs whether the write or the move failed; the target file is left as it was.
    DeleteFileW(temporary->c_str());
    return false;
}

}  // namespace tivolane
