#include "player/playback/avi_info_win.h"

#include <windows.h>
#include <vfw.h>

#include <cmath>

#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// AVIFileInit/AVIFileExit around one use of the library.
class AviLibrary {
  public:
    AviLibrary() { AVIFileInit(); }
    ~AviLibrary() { AVIFileExit(); }
    AviLibrary(const AviLibrary&) = delete;
    AviLibrary& operator=(const AviLibrary&) = delete;
};

}  // namespace

AviFileInfo ReadAviFileInfo(const std::string& path) {
    AviFileInfo facts;
    AviLibrary library;
    PAVIFILE file = nullptr;
    if (AVIFileOpenW(&file, ui::Widen(path).c_str(), OF_SHARE_DENY_WRITE, nullptr) != 0) {
        return facts;
    }
    AVIFILEINFOW info{};
    if (AVIFileInfoW(file, &info, sizeof(info)) == 0 && info.dwScale != 0) {
        facts.read = true;
        facts.width = static_cast<int>(info.dwWidth);
        facts.height = static_cast<int>(info.dwHeight);
        facts.frameRate =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(info.dwRate) / info.dwScale));
        facts.frameCount = static_cast<int32_t>(info.dwLength);
        facts.duration =
            facts.frameRate != 0 ? static_cast<double>(info.dwLength) / facts.frameRate : 0;
    }
    AVIFileRelease(file);
    return facts;
}

}  // namespace tivolane
