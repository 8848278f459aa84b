/*
 * Opens a file through the platform's file API and wraps the handle as a ByteSource. Each read
 * names its own absolute offset, so no file position is shared. The size is taken once, when the
 * file is opened.
 */
#include "player/playback/file_bytes_win.h"

#include <windows.h>

#include <algorithm>

#include "common/handles_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

class FileBytes : public ByteSource {
  public:
    FileBytes(HANDLE file, uint64_t size) : file_(file), size_(size) {}
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const override {
        // An offset at or past the size reads nothing, and so does a failed ReadFile.
        if (offset >= size_) return 0;
        // A single read is capped at the bytes that remain and at 1 GiB, so the count fits a
        // DWORD. A caller can get fewer bytes than it asked for.
        const DWORD wanted =
            static_cast<DWORD>(std::min<uint64_t>({count, size_ - offset, 1u << 30}));
        OVERLAPPED at{};
        // The 64-bit offset is split into low and high halves for OVERLAPPED, and a synchronous
        // handle then reads at that position.
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD read = 0;
        if (!ReadFile(file_.Get(), buffer, wanted, &read, &at)) return 0;
        return read;
    }

  private:
    ui::UniqueKernelHandle file_;
    uint64_t size_;
};

}  // namespace

std::unique_ptr<ByteSource> OpenFileBytes(const std::string& path) {
    HANDLE file =
        CreateFileW(ui::Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    // When the size query fails the handle is closed here, because nothing owns it yet.
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<FileBytes>(file, static_cast<uint64_t>(size.QuadPart));
}

}  // namespace tivolane
