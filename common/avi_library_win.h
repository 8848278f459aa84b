// The platform's AVI file library (avifil32), loaded when first needed (it
// brings the codec and sound libraries with it, which start-up does not
// need) and initialised for the life of one AviLibrary object. Every
// function pointer is null when the library or one of its functions is
// missing; `Available()` says whether all are there.
#pragma once

#include <windows.h>
#include <vfw.h>

#include "common/library_function_win.h"

namespace tivolane {

class AviLibrary {
  public:
    AviLibrary() {
        static const HMODULE module = LoadLibraryW(L"avifil32.dll");
        if (!module) return;
        LoadFunction(module, init_, "AVIFileInit");
        LoadFunction(module, exit_, "AVIFileExit");
        LoadFunction(module, openFile, "AVIFileOpenW");
        LoadFunction(module, fileInfo, "AVIFileInfoW");
        LoadFunction(module, releaseFile, "AVIFileRelease");
        LoadFunction(module, getStream, "AVIFileGetStream");
        LoadFunction(module, streamInfo, "AVIStreamInfoW");
        LoadFunction(module, releaseStream, "AVIStreamRelease");
        LoadFunction(module, getFrameOpen, "AVIStreamGetFrameOpen");
        LoadFunction(module, getFrame, "AVIStreamGetFrame");
        LoadFunction(module, getFrameClose, "AVIStreamGetFrameClose");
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
    decltype(&AVIFileInit) init_ = nullptr;
    decltype(&AVIFileExit) exit_ = nullptr;
    bool available_ = false;
};

}  // namespace tivolane
