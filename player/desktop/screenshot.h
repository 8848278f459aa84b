// Screenshots of video frames: the frame the user sees, decoded again from
// the AVI file itself (so it has the video's own size whatever the window
// or zoom), written as a BMP file in the screenshot folder and, when the
// options ask for JPEG, converted and the BMP removed. The folder is opened
// in the shell afterwards, whatever happened. This module holds the BMP
// bytes, the file names and the order of the steps; the decoding, the files,
// the JPEG encoder and the message boxes are ports the Win32 side answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/core/player_state.h"
#include "player/core/ports.h"

namespace tivolane {

// The bytes of the pixel rows asked of the AVI library for a 24-bit frame of
// this size: rows of width × 3 bytes rounded up to 4, times the height.
uint32_t FrameRequestImageSize(int32_t width, int32_t height);

// How many bytes a decoded frame (a 40-byte header, its colour table or
// masks, then the rows) holds according to its own header; 0 when the
// header is not a usable one. Used to bound what is read after the header.
size_t DecodedFrameSize(std::span<const uint8_t, 40> header);

// The BMP file of a decoded frame: the 14-byte file header ("BM", 54 + the
// image size, 0, 0, 54), the frame's 40-byte header and its image-size
// bytes of pixels. A colour table or masks between header and pixels are
// kept, and the pixel offset says so. Nothing when the frame has fewer than
// 16 bits per pixel, no image size, an image size short of the rows its
// width and height need, or claims more pixels than `frame` holds.
std::optional<std::vector<uint8_t>> BuildBitmapFile(std::span<const uint8_t> frame);

// folder\<entry> - <time>.bmp. Characters that a file name cannot hold are
// replaced by "_", so an entry's title never leads out of the folder.
std::string ScreenshotPath(const std::string& folder, const std::string& entryName,
                           double position);
// The same path with its last four characters replaced by ".jpg".
std::string JpegPathOf(const std::string& bitmapPath);

// What decoding one frame of a file gave.
struct DecodedFrame {
    enum class Outcome { FileUnreadable, NoDecoder, Decoded };
    Outcome outcome = Outcome::FileUnreadable;
    // The BMP file's bytes when the frame was usable (see BuildBitmapFile).
    std::optional<std::vector<uint8_t>> bitmapFile;
};

// The AVI file library: one frame of a file's first video stream, decoded
// to 24 bits per pixel (halves of frame numbers already rounded).
class FrameDecoder {
  public:
    virtual ~FrameDecoder() = default;
    virtual DecodedFrame DecodeFrame(const std::string& path, int32_t frame) = 0;
};

// The screenshot files.
class CaptureFiles {
  public:
    virtual ~CaptureFiles() = default;
    // Creates or replaces the file; false when it could not be written whole.
    virtual bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Encodes the BMP file's bytes as a JPEG file of this quality (0..100);
    // "" on success, else the encoder's error text.
    virtual std::string ConvertToJpeg(std::span<const uint8_t> bitmapFile,
                                      const std::string& jpegPath, int quality) = 0;
    virtual void Remove(const std::string& path) = 0;
};

// The user's side of a screenshot.
class CaptureShell {
  public:
    virtual ~CaptureShell() = default;
    // The folder in the shell's window, so the new picture shows.
    virtual void OpenFolder(const std::string& folder) = 0;
    // An information box with the program's title as caption.
    virtual void ShowNotice(const std::string& text) = 0;
};

struct CapturePorts {
    FrameDecoder& decoder;
    CaptureFiles& files;
    CaptureShell& shell;
    // The full path of entry CurrentIndex.
    std::function<std::string()> currentEntryPath;
};

class FrameCapture final : public Screenshots {
  public:
    FrameCapture(const PlayerState& state, CapturePorts ports) : state_(state), ports_(ports) {}
    // Saves that frame (rounded, halves to even) of the current entry's file,
    // then opens the screenshot folder. A request made while one runs (from
    // under its message box) is ignored.
    void CaptureFrame(double frame) override;

  private:
    void Save(const std::vector<uint8_t>& bitmapFile);

    const PlayerState& state_;
    CapturePorts ports_;
    bool capturing_ = false;
};

}  // namespace tivolane
