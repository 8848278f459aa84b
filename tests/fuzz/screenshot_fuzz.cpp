// The screenshot's reading of a decoded frame, as a decoder hands it over
// (a 40-byte header, maybe a colour table or masks, then the rows), and its
// file names. A BMP file is only built from what the frame holds: its two
// headers agree with its length, its header and pixels are the frame's own
// bytes, and its pixels hold every row its header describes. A title never
// leads a file name out of the folder.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "player/desktop/screenshot.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);  // little-endian hosts only, as the program
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> frame(data, size);
    if (size >= 40) {
        const size_t declared = tivolane::DecodedFrameSize(frame.first<40>());
        FUZZ_CHECK(declared == 0 || declared >= 40);
    }
    if (const auto file = tivolane::BuildBitmapFile(frame)) {
        FUZZ_CHECK(file->size() > 54 && (*file)[0] == 'B' && (*file)[1] == 'M');
        FUZZ_CHECK(U32(*file, 2) == file->size());
        const uint32_t pixelsAt = U32(*file, 10);
        FUZZ_CHECK(pixelsAt >= 54 && pixelsAt < file->size());
        FUZZ_CHECK(file->size() - 14 <= size);
        FUZZ_CHECK(std::memcmp(file->data() + 14, data, file->size() - 14) == 0);
        // Every row the header describes lies inside the file, for the encoder.
        FUZZ_CHECK(tivolane::DecodedFrameSize(frame.first<40>()) <= file->size() - 14);
    }

    const std::string title(reinterpret_cast<const char*>(data), size);
    const std::string path = tivolane::ScreenshotPath("C:\\shots", title, size % 7200);
    FUZZ_CHECK(path.starts_with("C:\\shots\\") && path.ends_with(".bmp"));
    FUZZ_CHECK(path.find_first_of("\\/:*?\"<>|", 9) == std::string::npos);
    for (const char c : path) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
    const std::string jpeg = tivolane::JpegPathOf(path);
    FUZZ_CHECK(jpeg.size() == path.size() && jpeg.ends_with(".jpg"));
    return 0;
}
