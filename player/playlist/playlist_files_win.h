// List files and entry paths on the Win32 file system, for the playlist
// (AnsiListFiles is its file-system port). Paths and text are UTF-8 on this side; on disk a list file is text
// in the ANSI code page. A path that the code page cannot hold is written
// as its short (8.3) form, which every program can open.
#pragma once

#include <optional>
#include <string>

#include "player/core/ports.h"

namespace tivolane {

// True when a file or folder of this name exists.
bool PlaylistPathExists(const std::string& path);

// The whole file read as ANSI text and given back as UTF-8; nothing when it
// cannot be opened or is larger than a list file can sensibly be (64 MiB).
std::optional<std::string> ReadAnsiTextFile(const std::string& path);

// Writes the text, each line in the ANSI code page, to a new file in the
// same folder, then renames it over `path` in one step. False when any step
// failed; the previous file is then untouched and no new file is left.
bool WriteAnsiTextFileReplacing(const std::string& path, const std::string& text);

class AnsiListFiles final : public FileSystem {
  public:
    bool PathExists(const std::string& path) override { return PlaylistPathExists(path); }
    std::optional<std::string> ReadTextFile(const std::string& path) override {
        return ReadAnsiTextFile(path);
    }
    bool WriteTextFileReplacing(const std::string& path, const std::string& text) override {
        return WriteAnsiTextFileReplacing(path, text);
    }
};

}  // namespace tivolane
