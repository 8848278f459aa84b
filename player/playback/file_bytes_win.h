// A file opened for reading its bytes at any offset (shared for reading and
// writing by others). Bytes past the end read as zeros through ByteSource.
#pragma once

#include <memory>
#include <string>

#include "player/playback/media_opening.h"

namespace tivolane {

// nullptr when the file cannot be opened.
std::unique_ptr<ByteSource> OpenFileBytes(const std::string& path);

// A file's facts from the AVI file library and its bytes on disk.
class DiskMediaFiles final : public MediaFiles {
  public:
    AviFileInfo ReadAviFacts(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path) override {
        return OpenFileBytes(path);
    }
};

}  // namespace tivolane
