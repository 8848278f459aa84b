// The screenshot ports on Win32: frames decoded by the AVI file library
// (the first video stream, 24 bits per pixel), the files written and
// removed, JPEG made by GDI+ (started with the first JPEG and kept until
// the files object goes), the folder opened in the
// shell and the messages shown as information boxes over the main window.
#pragma once

#include <windows.h>

#include <memory>

#include "player/desktop/screenshot.h"

namespace tivolane {

class AviFrameDecoder final : public FrameDecoder {
  public:
    DecodedFrame DecodeFrame(const std::string& path, int32_t frame) override;
};

class GdiPlusSession;

class ScreenshotFiles final : public CaptureFiles {
  public:
    ScreenshotFiles();
    ~ScreenshotFiles() override;
    ScreenshotFiles(const ScreenshotFiles&) = delete;
    ScreenshotFiles& operator=(const ScreenshotFiles&) = delete;

    bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) override;
    std::string ConvertToJpeg(std::span<const uint8_t> bitmapFile, const std::string& jpegPath,
                              int quality) override;
    void Remove(const std::string& path) override;

  private:
    std::unique_ptr<GdiPlusSession> gdiPlus_;  // started with the first JPEG
};

class ScreenshotShell final : public CaptureShell {
  public:
    // owner: the window the message boxes belong to (may change, read each time).
    explicit ScreenshotShell(std::function<HWND()> owner) : owner_(std::move(owner)) {}
    void OpenFolder(const std::string& folder) override;
    void ShowNotice(const std::string& text) override;

  private:
    std::function<HWND()> owner_;
};

}  // namespace tivolane
