// The media kind and header readers, on every input twice: as a file of its
// own size and as one that claims 4 GiB more (zeros past the input). No read
// asks for more than the scan limits; a video kind gets a picture size the
// state's 16-bit fields hold, a sound kind 1 x 1; the codec name is at most
// four characters and a blank, without NUL; the state keeps the size given.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "player/playback/media_header.h"
#include "player/playback/media_opening.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tivolane::ByteSource;

class ClaimedSize : public ByteSource {
  public:
    ClaimedSize(const uint8_t* data, size_t size, uint64_t claimed)
        : data_(data), size_(size), claimed_(claimed) {}
    uint64_t Size() const override { return claimed_; }
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const override {
        largestRead = std::max(largestRead, count);
        if (offset >= claimed_) return 0;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, claimed_ - offset));
        std::memset(buffer, 0, n);
        if (offset < size_)
            std::memcpy(buffer, data_ + offset, std::min<uint64_t>(n, size_ - offset));
        return n;
    }
    mutable size_t largestRead = 0;

  private:
    const uint8_t* data_;
    size_t size_;
    uint64_t claimed_;
};

constexpr std::array<const char*, 12> kNames = {"a.avi", "a.mpg", "a.mpeg", "a.asf",
                                                "a.wmv", "a.mov", "a.mp3",  "a.WAV",
                                                "a.dat", "a",     "a.mpe",  "C:\\m.x\\a.wma"};

void Check(const std::string& path, const ClaimedSize& file) {
    const std::string kind = tivolane::DetectMediaKind(path, &file);
    const tivolane::MediaHeader header = tivolane::ReadMediaHeader(kind, file);
    FUZZ_CHECK(file.largestRead <= (size_t{1} << 20) + 64);
    if (header.audio) {
        FUZZ_CHECK(header.width == 1 && header.height == 1);
    } else {
        FUZZ_CHECK(header.width >= 1 && header.width <= 32767);
        FUZZ_CHECK(header.height >= 1 && header.height <= 32767);
    }
    FUZZ_CHECK(header.codecName.size() <= 5);
    FUZZ_CHECK(header.codecName.find('\0') == std::string::npos);

    tivolane::MediaState media;
    tivolane::ApplyFileFacts(media, tivolane::AviFileInfo{}, header);
    FUZZ_CHECK(media.VideoWidth == header.width && media.VideoHeight == header.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The last byte names the file: the kind comes from the first bytes, or else the name.
    const std::string path = kNames[size == 0 ? 0 : data[size - 1] % kNames.size()];
    Check(path, ClaimedSize(data, size, size));
    Check(path, ClaimedSize(data, size, size + (uint64_t{1} << 32)));
    return 0;
}
