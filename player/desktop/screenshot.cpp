#include "player/desktop/screenshot.h"

#include <cstdlib>

#include "common/rounding.h"
#include "player/core/trace.h"
#include "player/playback/time_format.h"

namespace tivolane {
namespace {

constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
// Far beyond any video frame; keeps the size arithmetic clear of overflow.
constexpr uint64_t kLargestFrame = 1ull << 30;

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void AppendU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    AppendU16(out, value & 0xFFFF);
    AppendU16(out, value >> 16);
}

// The facts of a decoded frame's 40-byte header that say where its pixels
// lie. Fields are little-endian: width at 4, height at 8, bits per pixel at
// 14, compression at 16, image size at 20, colours used at 32.
struct FrameLayout {
    bool usable = false;
    int32_t bitsPerPixel = 0;
    int32_t imageSize = 0;
    size_t pixelOffset = 0;  // after the header, the colour table and the masks
    uint64_t rowBytes = 0;   // the rows the header's size implies
};

FrameLayout LayoutOf(std::span<const uint8_t> header) {
    FrameLayout layout;
    const auto width = static_cast<int32_t>(ReadU32(header, 4));
    const auto height = static_cast<int32_t>(ReadU32(header, 8));
    layout.bitsPerPixel = static_cast<int32_t>(ReadU32(header, 12) >> 16);
    const uint32_t compression = ReadU32(header, 16);
    layout.imageSize = static_cast<int32_t>(ReadU32(header, 20));
    const uint32_t coloursUsed = ReadU32(header, 32);
    if (ReadU32(header, 0) != kInfoHeaderSize || width <= 0 || height == 0 ||
        layout.bitsPerPixel <= 0 || layout.bitsPerPixel > 32 || coloursUsed > 256 ||
        (compression != kUncompressed && compression != kBitFields)) {
        return layout;
    }
    const uint64_t stride = (static_cast<uint64_t>(width) * layout.bitsPerPixel + 31) / 32 * 4;
    layout.rowBytes = stride * static_cast<uint64_t>(std::llabs(height));
    if (layout.rowBytes > kLargestFrame) return layout;
    layout.pixelOffset = kInfoHeaderSize + coloursUsed * 4 + (compression == kBitFields ? 12 : 0);
    layout.usable = true;
    return layout;
}

bool ForbiddenInFileName(char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

uint32_t FrameRequestImageSize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return 0;
    const uint64_t size = ((static_cast<uint64_t>(width) * 3 + 3) & ~uint64_t{3}) * height;
    return size > kLargestFrame ? 0 : static_cast<uint32_t>(size);
}

size_t DecodedFrameSize(std::span<const uint8_t, 40> header) {
    const FrameLayout layout = LayoutOf(header);
    return layout.usable ? layout.pixelOffset + static_cast<size_t>(layout.rowBytes) : 0;
}

std::optional<std::vector<uint8_t>> BuildBitmapFile(std::span<const uint8_t> frame) {
    if (frame.size() < kInfoHeaderSize) return std::nullopt;
    const FrameLayout layout = LayoutOf(frame.first(kInfoHeaderSize));
    if (layout.bitsPerPixel <= 15 || layout.imageSize <= 0) return std::nullopt;
    // A decoder's header that claims more pixels than its frame holds would
    // make us read past the frame, and one whose image size is short of the
    // rows its width and height need would make the JPEG encoder read past
    // the file: neither frame is used.
    if (!layout.usable ||
        layout.pixelOffset + static_cast<size_t>(layout.imageSize) > frame.size() ||
        static_cast<uint64_t>(layout.imageSize) < layout.rowBytes) {
        return std::nullopt;
    }
    const auto pixelsAt = static_cast<uint32_t>(kFileHeaderSize + layout.pixelOffset);
    std::vector<uint8_t> file;
    file.reserve(pixelsAt + static_cast<size_t>(layout.imageSize));
    AppendU16(file, 19778);  // "BM"
    AppendU32(file, pixelsAt + static_cast<uint32_t>(layout.imageSize));
    AppendU16(file, 0);
    AppendU16(file, 0);
    AppendU32(file, pixelsAt);
    file.insert(file.end(), frame.begin(),
                frame.begin() + static_cast<std::ptrdiff_t>(layout.pixelOffset + layout.imageSize));
    return file;
}

std::string ScreenshotPath(const std::string& folder, const std::string& entryName,
                           double position) {
    std::string name = entryName;
    for (char& c : name) {
        if (ForbiddenInFileName(c)) c = '_';
    }
    return folder + "\\" + name + " - " + FormatTime(position) + ".bmp";
}

std::string JpegPathOf(const std::string& bitmapPath) {
    return bitmapPath.substr(0, bitmapPath.size() < 4 ? 0 : bitmapPath.size() - 4) + ".jpg";
}

// The message boxes let the main tick run under them, and its screenshot
// key may ask again meanwhile: that request is dropped, not nested.
void FrameCapture::CaptureFrame(double frame) {
    if (capturing_) return;
    capturing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{capturing_};
    const std::string path = ports_.currentEntryPath();
    const DecodedFrame decoded = ports_.decoder.DecodeFrame(path, RoundHalfEven(frame));
    switch (decoded.outcome) {
        case DecodedFrame::Outcome::FileUnreadable:
            TraceEvent("screenshot failed", "file unreadable " + path);
            ports_.shell.ShowNotice("Il y a eu une erreur avec ce fichier:\r\n" + path);
            break;
        case DecodedFrame::Outcome::NoDecoder:
            TraceEvent("screenshot failed", "no decoder " + path);
            ports_.shell.ShowNotice("Probleme!");
            break;
        case DecodedFrame::Outcome::Decoded:
            if (decoded.bitmapFile) {
                Save(*decoded.bitmapFile);
            } else {
                TraceEvent("screenshot failed", "unusable frame " + path);
            }
            break;
    }
    ports_.shell.OpenFolder(state_.options.CaptureFolder);
}

// A JPEG that cannot be made leaves the BMP in place: the picture the user
// asked for is kept in the one form we have.
void FrameCapture::Save(const std::vector<uint8_t>& bitmapFile) {
    const std::string bitmapPath = ScreenshotPath(
        state_.options.CaptureFolder, state_.playlist.CurrentEntryName, state_.media.Position);
    if (!ports_.files.WriteBytes(bitmapPath, bitmapFile)) {
        TraceEvent("screenshot failed", "cannot write " + bitmapPath);
        return;
    }
    if (!state_.options.CaptureJpeg) {
        TraceEvent("screenshot saved", bitmapPath);
        return;
    }
    const std::string jpegPath = JpegPathOf(bitmapPath);
    const std::string problem = ports_.files.ConvertToJpeg(bitmapFile, jpegPath, 100);
    if (!problem.empty()) {
        TraceEvent("screenshot failed", problem);
        return;
    }
    ports_.files.Remove(bitmapPath);
    TraceEvent("screenshot saved", jpegPath);
}

}  // namespace tivolane
