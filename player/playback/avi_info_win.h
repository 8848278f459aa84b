// Facts of an AVI file from the platform's AVI file library: picture size,
// frame rate, frame count. A file the library cannot open or describe gives
// a frame rate of 24 and no size.
#pragma once

#include <cstdint>
#include <string>

namespace tivolane {

struct AviFileInfo {
    bool read = false;  // the library described the file
    int width = 0;
    int height = 0;
    int32_t frameRate = 24;
    int32_t frameCount = 0;
    double duration = 0;
};

AviFileInfo ReadAviFileInfo(const std::string& path);

}  // namespace tivolane
