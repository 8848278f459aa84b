// The folders' listings that subtitle files are looked for in, read from
// the file system (FindFirstFileExW, wide names given back as UTF-8), and
// the files' sizes. A folder that is missing or cannot be read lists nothing.
#pragma once

#include <string>
#include <vector>

#include "player/video/subtitle_files.h"

namespace tivolane {

class SystemFolderListing final : public FolderListing {
  public:
    std::vector<std::string> FileNames(const std::string& folder) override;
    std::vector<std::string> FolderNames(const std::string& folder) override;
    std::optional<uint64_t> FileSize(const std::string& path) override;
};

}  // namespace tivolane
