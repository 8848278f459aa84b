// A file opened for reading its bytes at any offset (shared for reading and
// writing by others). Bytes past the end read as zeros through ByteSource.
#pragma once

#include <memory>
#include <string>

#include "player/playback/media_header.h"

namespace tivolane {

// nullptr when the file cannot be opened.
std::unique_ptr<ByteSource> OpenFileBytes(const std::string& path);

}  // namespace tivolane
