/*
 * Reads an AVI file's picture size, frame rate, frame count and duration through the AVI library
 * wrapper into an AviFileInfo. DiskMediaFiles answers ReadAviFacts with the same call.
 */
#include "player/playback/avi_info_win.h"
#include "player/playback/file_bytes_win.h"

#include <windows.h>
#include <vfw.h>

#include <cmath>

#include "common/avi_library_win.h"
#include "player/ui/text_win.h"

namespace tivolane {

AviFileInfo ReadAviFileInfo(const std::string& path) {
    AviFileInfo facts;
    AviLibrary library;
    PAVIFILE file = nullptr;
    if (!library.Available() ||
        library.openFile(&file, ui::Widen(path).c_str(), OF_SHARE_DENY_WRITE, nullptr) != 0) {
        return facts;
    }
    AVIFILEINFOW info{};
    // A zero dwScale is refused here because it is the divisor of the rate.
    if (library.fileInfo(file, &info, sizeof(info)) == 0 && info.dwScale != 0) {
        facts.read = true;
        facts.width = static_cast<int>(info.dwWidth);
        facts.height = static_cast<int>(info.dwHeight);
        // The rate is dwRate over dwScale, rounded: 30000/1001 is 29.97 and is stored as 30.
        facts.frameRate =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(info.dwRate) / info.dwScale));
        facts.frameCount = static_cast<int32_t>(info.dwLength);
        // The duration in seconds divides the frame count by the rounded rate, so 300 frames at 30
        // give 10.0.
        facts.duration =
            facts.frameRate != 0 ? static_cast<double>(info.dwLength) / facts.frameRate : 0;
    }
    library.releaseFile(file);
    return facts;
}

AviFileInfo DiskMediaFiles::ReadAviFacts(const std::string& path) { return ReadAviFileInfo(path); }

}  // namespace tivolane
