/*
 * Answers the screenshot ports on Win32: a frame decoded through the Video for Windows AVI
 * functions, files written and removed, JPEG encoding through GDI+ loaded at run time, and the
 * folder and message boxes through the shell. The AVI file, stream and frame decoder, the written
 * file's handle and the GDI+ session each sit in an owner whose destructor releases them, so the
 * early returns leave none of them open. The decoded frame's own header bounds how many bytes are
 * read after it, BuildBitmapFile copies them into BMP bytes, and ConvertToJpeg reads those bytes
 * again in memory. GDI+ is started on the first conversion and shut down with its ScreenshotFiles
 * object.
 */
#include "player/desktop/screenshot_win.h"

#include <shellapi.h>
#include <vfw.h>
#include <gdiplus.h>

#include <memory>

#include "common/avi_library_win.h"
#include "common/library_function_win.h"
#include "common/handles_win.h"
#include "player/startup/settings.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// A reference of the AVI library released with the library's own function.
template <typename Interface>
class AviReference {
  public:
    using Release = ULONG(WINAPI*)(Interface*);
    // The release function comes from the loaded library, so each owner carries it.
    explicit AviReference(Release release) : release_(release) {}
    ~AviReference() {
        // A failed open leaves the pointer null, and nothing is released.
        if (pointer_) release_(pointer_);
    }
    AviReference(const AviReference&) = delete;
    AviReference& operator=(const AviReference&) = delete;
    // Out hands the library the slot to fill; filling it again would replace the held pointer
    // without releasing it.
    Interface** Out() { return &pointer_; }
    Interface* Get() const { return pointer_; }

  private:
    Release release_;
    Interface* pointer_ = nullptr;
};

class FrameDecoderSession {
  public:
    FrameDecoderSession(const AviLibrary& library, PGETFRAME decoder)
        : library_(library), decoder_(decoder) {}
    ~FrameDecoderSession() {
        // Closing the decoder also ends the frame memory that getFrame handed out, so the frame's
        // bytes must already be copied by then.
        if (decoder_) library_.getFrameClose(decoder_);
    }
    FrameDecoderSession(const FrameDecoderSession&) = delete;
    FrameDecoderSession& operator=(const FrameDecoderSession&) = delete;
    PGETFRAME Get() const { return decoder_; }

  private:
    const AviLibrary& library_;
    PGETFRAME decoder_;
};

}  // namespace

// Released in the order decoder, stream, file, then the library: the
// objects are declared the other way round.
DecodedFrame AviFrameDecoder::DecodeFrame(const std::string& path, int32_t frame) {
    DecodedFrame result;
    AviLibrary library;
    // A library that cannot be loaded gives the same outcome as an unreadable file, the result's
    // default.
    if (!library.Available()) return result;
    AviReference<IAVIFile> file(library.releaseFile);
    // Sharing denies only writers, so other readers of the file are not blocked.
    if (library.openFile(file.Out(), ui::Widen(path).c_str(), OF_SHARE_DENY_WRITE, nullptr) != 0) {
        return result;
    }
    AviReference<IAVIStream> stream(library.releaseStream);
    AVISTREAMINFOW info{};
    // Stream 0 of the video type is the file's first video stream; a failure here is also reported
    // as an unreadable file.
    if (library.getStream(file.Get(), stream.Out(), streamtypeVIDEO, 0) != 0 ||
        library.streamInfo(stream.Get(), &info, sizeof(info)) != 0) {
        return result;
    }
    BITMAPINFOHEADER request{};
    request.biSize = sizeof(request);
    // The frame rectangle gives the video's own size, whatever the window shows.
    request.biWidth = info.rcFrame.right - info.rcFrame.left;
    request.biHeight = info.rcFrame.bottom - info.rcFrame.top;
    request.biPlanes = 1;
    request.biBitCount = 24;
    request.biCompression = BI_RGB;
    // For example, width 321 gives 963 bytes a row, rounded up to 964, and height 240 gives 231360
    // bytes.
    request.biSizeImage = FrameRequestImageSize(request.biWidth, request.biHeight);
    FrameDecoderSession decoder(library, library.getFrameOpen(stream.Get(), &request));
    // A null decoder means no codec gives 24-bit uncompressed frames for this stream.
    if (!decoder.Get()) {
        result.outcome = DecodedFrame::Outcome::NoDecoder;
        return result;
    }
    // From here the outcome stays Decoded even when getFrame gives nothing: bitmapFile then stays
    // empty and the caller traces an unusable frame.
    result.outcome = DecodedFrame::Outcome::Decoded;
    const auto* bytes = static_cast<const uint8_t*>(library.getFrame(decoder.Get(), frame));
    if (bytes) {
        // The first 40 bytes are taken as the header. An unusable header gives 0, and the span
        // stays 40 bytes so that BuildBitmapFile turns it down itself.
        const size_t size = DecodedFrameSize(std::span<const uint8_t, 40>(bytes, 40));
        result.bitmapFile = BuildBitmapFile(std::span<const uint8_t>(bytes, size > 40 ? size : 40));
    }
    return result;
}

bool ScreenshotFiles::WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    // CREATE_ALWAYS replaces a screenshot of the same name and time, and a share mode of 0 keeps
    // other openers out while it is written.
    const HANDLE handle = CreateFileW(ui::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const ui::UniqueKernelHandle file(handle);
    DWORD written = 0;
    // A short write counts as a failure, so a partial BMP is never converted.
    return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

// A failure to delete is not reported, and the BMP then stays beside the JPEG.
void ScreenshotFiles::Remove(const std::string& path) { DeleteFileW(ui::Widen(path).c_str()); }

// GDI+, loaded and started when the first JPEG is made, shut down with the
// screenshot files' object (starting it for each picture would cost as
// much as the encoding).
class GdiPlusSession {
  public:
    GdiPlusSession() {
        // The module is loaded once per process and not freed here, so later sessions reuse it.
        static const HMODULE module = LoadLibraryW(L"gdiplus.dll");
        if (!module) return;
        LoadFunction(module, startup_, "GdiplusStartup");
        LoadFunction(module, shutdown_, "GdiplusShutdown");
        LoadFunction(module, fromDib, "GdipCreateBitmapFromGdiDib");
        LoadFunction(module, save, "GdipSaveImageToFile");
        LoadFunction(module, dispose, "GdipDisposeImage");
        // A missing entry point leaves the status at GdiplusNotInitialized, which ConvertToJpeg
        // reports and which makes the destructor skip shutdown.
        if (!startup_ || !shutdown_ || !fromDib || !save || !dispose) return;
        const Gdiplus::GdiplusStartupInput input;
        status_ = startup_(&token_, &input, nullptr);
    }
    ~GdiPlusSession() {
        if (status_ == Gdiplus::Ok) shutdown_(token_);
    }
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;
    Gdiplus::Status Status() const { return status_; }

    decltype(&Gdiplus::DllExports::GdipCreateBitmapFromGdiDib) fromDib = nullptr;
    decltype(&Gdiplus::DllExports::GdipSaveImageToFile) save = nullptr;
    decltype(&Gdiplus::DllExports::GdipDisposeImage) dispose = nullptr;

  private:
    decltype(&Gdiplus::GdiplusStartup) startup_ = nullptr;
    decltype(&Gdiplus::GdiplusShutdown) shutdown_ = nullptr;
    ULONG_PTR token_ = 0;
    Gdiplus::Status status_ = Gdiplus::GdiplusNotInitialized;
};

namespace {

std::string GdiPlusProblem(Gdiplus::Status status) {
    return "Cannot save the image. GDI+ Error:" + std::to_string(static_cast<int>(status));
}

}  // namespace

ScreenshotFiles::ScreenshotFiles() = default;
ScreenshotFiles::~ScreenshotFiles() = default;

// The picture is taken from the BMP file's bytes in memory: the same
// picture as reading the file back, without the read.
std::string ScreenshotFiles::ConvertToJpeg(std::span<const uint8_t> bitmapFile,
                                           const std::string& jpegPath, int quality) {
    // The 14-byte file header plus the 40-byte info header: 54 bytes.
    constexpr size_t kHeaders = 14 + sizeof(BITMAPINFOHEADER);
    // The pixel offset stored little-endian at bytes 10 to 13; a 24-bit frame without a colour
    // table gives 54.
    const size_t pixelsAt = bitmapFile.size() >= kHeaders
                                ? bitmapFile[10] | bitmapFile[11] << 8 | bitmapFile[12] << 16 |
                                      static_cast<size_t>(bitmapFile[13]) << 24
                                : 0;
    // An offset below 54 would put the pixels inside the headers, and one at or past the end
    // leaves no pixels.
    if (pixelsAt < kHeaders || pixelsAt >= bitmapFile.size()) {
        return GdiPlusProblem(Gdiplus::InvalidParameter);
    }
    // A session that failed to start is kept, so later calls report the same status without trying
    // again.
    if (!gdiPlus_) gdiPlus_ = std::make_unique<GdiPlusSession>();
    if (gdiPlus_->Status() != Gdiplus::Ok) return GdiPlusProblem(gdiPlus_->Status());
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::Status status =
        gdiPlus_->fromDib(reinterpret_cast<const BITMAPINFO*>(bitmapFile.data() + 14),
                          const_cast<uint8_t*>(bitmapFile.data() + pixelsAt), &bitmap);
    if (status != Gdiplus::Ok) return GdiPlusProblem(status);
    static const CLSID kJpegEncoder = {
        0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    static const GUID kQuality = {
        0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};
    // Quality is passed as one long value, kept alive in a local until the save returns.
    ULONG value = static_cast<ULONG>(quality);
    Gdiplus::EncoderParameters parameters{};
    parameters.Count = 1;
    parameters.Parameter[0].Guid = kQuality;
    parameters.Parameter[0].NumberOfValues = 1;
    parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    parameters.Parameter[0].Value = &value;
    status = gdiPlus_->save(bitmap, ui::Widen(jpegPath).c_str(), &kJpegEncoder, &parameters);
    // The bitmap is disposed of whether the save succeeded or not.
    gdiPlus_->dispose(bitmap);
    return status == Gdiplus::Ok ? std::string() : GdiPlusProblem(status);
}

void ScreenshotShell::OpenFolder(const std::string& folder) {
    // The "open" verb on a folder path shows it in the shell's window; the result is not checked.
    ShellExecuteW(nullptr, L"open", ui::Widen(folder).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void ScreenshotShell::ShowNotice(const std::string& text) {
    MessageBoxW(owner_(), ui::Widen(text).c_str(), ui::Widen(kApplicationName).c_str(),
                MB_ICONINFORMATION);
}

}  // namespace tivolane
