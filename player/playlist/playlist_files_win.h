// List files and entry paths on the Win32 file system, for the playlist
// (ListFiles is its file-system port). Paths are UTF-8 on this side; a list
// file's bytes go to and from the disk unchanged (their text encoding is
// the playlist's business).
#pragma once

#include <optional>
#include <string>

#include "player/core/ports.h"

namespace tivolane {

// True when a file or folder of this name exists.
bool PlaylistPathExists(const std::string& path);

// The whole file's bytes; nothing when it cannot be opened or is larger
// than a list file can sensibly be (64 MiB).
std::optional<std::string> ReadListFile(const std::string& path);

// Writes the bytes to a new file in the same folder, then renames it over
// `path` in one step. False when any step failed; the previous file is then
// untouched and no new file is left.
bool ReplaceListFile(const std::string& path, const std::string& bytes);

class ListFiles final : public FileSystem {
  public:
    bool PathExists(const std::string& path) override { return PlaylistPathExists(path); }
    std::optional<std::string> ReadFileBytes(const std::string& path) override {
        return ReadListFile(path);
    }
    bool WriteFileReplacing(const std::string& path, const std::string& bytes) override {
        return ReplaceListFile(path, bytes);
    }
};

}  // namespace tivolane
