// The screenshot ports on Win32: frames decoded by the AVI file library
// (the first video stream, 24 bits per pixel), the files written and
// removed, JPEG made by GDI+ (loaded on first use), the folder opened in the
// shell and the messages shown as information boxes over the main window.
#pragma once

#include <windows.h>

#include "player/desktop/screenshot.h"

namespace tivolane {

class AviFrameDecoder final : public FrameDecoder {
  public:
    DecodedFrame DecodeFrame(const std::string& path, int32_t frame) override;
};

class ScreenshotFiles final : public CaptureFiles {
  public:
    bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) override;
    std::string ConvertToJpeg(const std::string& bitmapPath, const std::string& jpegPath,
                              int quality) override;
    void Remove(const std::string& path) override;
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
