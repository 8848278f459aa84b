// The platform's AVI file library (avifil32), loaded when first needed (it
// brings the codec and sound libraries with it, which start-up does not
// need) and initialised for the life of one AviLibrary object. Every
// function pointer is null when the library or one of its functions is
// missing; `Available()` says whether all are there.
#pragma once

#include <windows.h>
#include <vfw.h>

namespace tivolane {

class AviLibrary {
  public:
    AviLibrary() {
        static const HMODULE module = LoadLibraryW(L"avifil32.dll");
        if (!module) return;
        Load(module, init_, "AVIFileInit");
        Load(module, exit_, "AVIFileExit");
        Load(module, openFile, "AVIFileOpenW");
        Load(module, fileInfo, "AVIFileInfoW");
        Load(module, releaseFile, "AVIFileRelease");
        Load(module, getStream, "AVIFileGetStream");
        Load(module, streamInfo, "AVIStreamInfoW");
        Load(module, releaseStream, "AVIStreamRelease");
        Load(module, getFrameOpen, "AVIStreamGetFrameOpen");
        Load(module, getFrame, "AVIStreamGetFrame");
        Load(module, getFrameClose, "AVIStreamGetFrameClose");
        available_ = init_ && exit_ && openFile && fileInfo && releaseFile && getStream &&
                     streamInfo && releaseStream && getFrameOpen && getFrame && getFrameClose;
        if (available_) init_();
    }
    ~AviLibrary() {
        if (available_) exit_();
    }
    AviLibrary(const AviLibrary&) = delete;
    AviLibrary& operator=(const AviLibrary&) = delete;

    bool Available() const { return available_; }

    decltype(&AVIFileOpenW) openFile = nullptr;
    decltype(&AVIFileInfoW) fileInfo = nullptr;
    decltype(&AVIFileRelease) releaseFile = nullptr;
    decltype(&AVIFileGetStream) getStream = nullptr;
    decltype(&AVIStreamInfoW) streamInfo = nullptr;
    decltype(&AVIStreamRelease) releaseStream = nullptr;
    decltype(&AVIStreamGetFrameOpen) getFrameOpen = nullptr;
    decltype(&AVIStreamGetFrame) getFrame = nullptr;
    decltype(&AVIStreamGetFrameClose) getFrameClose = nullptr;

  private:
    template <typename Pointer>
    static void Load(HMODULE module, Pointer& pointer, const char* name) {
        pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    decltype(&AVIFileInit) init_ = nullptr;
    decltype(&AVIFileExit) exit_ = nullptr;
    bool available_ = false;
};

}  // namespace tivolane
