#include "player/playback/avi_info_win.h"
#include "player/playback/file_bytes_win.h"

#include <windows.h>
#include <vfw.h>

#include <cmath>

#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The AVI file library, loaded when a file is first opened (it brings the
// codec and sound libraries with it, which start-up does not need), and
// initialised around each use.
class AviLibrary {
  public:
    AviLibrary() {
        static const HMODULE module = LoadLibraryW(L"avifil32.dll");
        if (!module) return;
        init_ = Function<decltype(&AVIFileInit)>(module, "AVIFileInit");
        exit_ = Function<decltype(&AVIFileExit)>(module, "AVIFileExit");
        openFile = Function<decltype(&AVIFileOpenW)>(module, "AVIFileOpenW");
        fileInfo = Function<decltype(&AVIFileInfoW)>(module, "AVIFileInfoW");
        releaseFile = Function<decltype(&AVIFileRelease)>(module, "AVIFileRelease");
        if (init_ && exit_ && openFile && fileInfo && releaseFile) {
            init_();
        } else {
            openFile = nullptr;
        }
    }
    ~AviLibrary() {
        if (openFile) exit_();
    }
    AviLibrary(const AviLibrary&) = delete;
    AviLibrary& operator=(const AviLibrary&) = delete;

    decltype(&AVIFileOpenW) openFile = nullptr;  // null when the library is missing
    decltype(&AVIFileInfoW) fileInfo = nullptr;
    decltype(&AVIFileRelease) releaseFile = nullptr;

  private:
    template <typename Pointer>
    static Pointer Function(HMODULE module, const char* name) {
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    decltype(&AVIFileInit) init_ = nullptr;
    decltype(&AVIFileExit) exit_ = nullptr;
};

}  // namespace

AviFileInfo ReadAviFileInfo(const std::string& path) {
    AviFileInfo facts;
    AviLibrary library;
    PAVIFILE file = nullptr;
    if (!library.openFile ||
        library.openFile(&file, ui::Widen(path).c_str(), OF_SHARE_DENY_WRITE, nullptr) != 0) {
        return facts;
    }
    AVIFILEINFOW info{};
    if (library.fileInfo(file, &info, sizeof(info)) == 0 && info.dwScale != 0) {
        facts.read = true;
        facts.width = static_cast<int>(info.dwWidth);
        facts.height = static_cast<int>(info.dwHeight);
        facts.frameRate =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(info.dwRate) / info.dwScale));
        facts.frameCount = static_cast<int32_t>(info.dwLength);
        facts.duration =
            facts.frameRate != 0 ? static_cast<double>(info.dwLength) / facts.frameRate : 0;
    }
    library.releaseFile(file);
    return facts;
}

AviFileInfo DiskMediaFiles::ReadAviFacts(const std::string& path) { return ReadAviFileInfo(path); }

}  // namespace tivolane
