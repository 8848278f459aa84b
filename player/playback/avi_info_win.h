// Facts of an AVI file from the platform's AVI file library: picture size,
// frame rate, frame count. A file the library cannot open or describe gives
// a frame rate of 24 and no size.
#pragma once

#include <string>

#include "player/playback/media_opening.h"

namespace tivolane {

AviFileInfo ReadAviFileInfo(const std::string& path);

}  // namespace tivolane
