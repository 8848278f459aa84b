/*
 * Checks how a file's kind is found from its first bytes and its path, and how each kind's header
 * yields a picture size and a codec name. Small builders lay out byte strings with the fields at
 * the fixed places the reader looks at, and an optional three-letter mark with a size written
 * before it. Each case wraps its bytes in a MemoryBytes and compares the result field by field.
 * The last test uses a source that only claims a large size, to bound how much any one read asks
 * for.
 */
#include "player/playback/media_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tivolane {
namespace {

// Each value is cut to a char, then the result is padded with zeros up to size; a list longer than
// size is kept whole and never cut.
std::string Bytes(std::initializer_list<int> values, size_t size = 0) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    if (bytes.size() < size) bytes.resize(size, '\0');
    return bytes;
}

// An eight-byte head starting with RIFF, followed by the four characters of the form that the
// detection is expected to read.
std::string Riff(const char* form) { return std::string("RIFF\x10\0\0\0", 8) + form; }

TEST(DetectMediaKind, FirstBytesWinOverTheName) {
    const struct {
        std::string path, bytes, kind;
    } cases[] = {
        {"a.dat", Riff("AVI "), "avi"},
        {"a.avi", Riff("WAVE"), "wav"},
        {"a.mp3", Riff("CDXA"), "dat"},
        {"x", ".RMF", "ram"},
        {"x", "MThd", "mid"},
        {"clip.avi", Bytes({0x30, 0x26, 0xB2, 0x75}), "wmv"},
        {"song.mp3", Bytes({0, 0, 1, 0xBA}), "mpg"},
        {"C:\\v.1\\film.MP3", "ID3", "MP3"},
        {"movie.avi", "garbage!", "dat"},
        {"movie.mpeg", "", "dat"},
        {"movie.AVI", "xx", "AVI"},
        {"noextension", "", "noextension"},
        {"C:\\dir.d\\track.wav", "junk", "wav"},
    };
    // When the bytes decide nothing, the expected kind is the path's extension in its own case, so
    // movie.AVI with two junk bytes gives AVI.
    for (const auto& c : cases) {
        MemoryBytes file(c.bytes);
        EXPECT_EQ(DetectMediaKind(c.path, &file), c.kind) << c.path;
    }
    // With no byte source at all, only the path's extension is used.
    EXPECT_EQ(DetectMediaKind("missing.mp3", nullptr), "mp3");
}

// A 200-byte buffer with the width at bytes 64 to 65 and the height at 68 to 69, each 16-bit
// little-endian, and four codec characters at 188. Bits above 16 are dropped, so a width of 40000
// is stored as 0x40 and 0x9C.
std::string Avi(int width, int height, const std::string& codec) {
    std::string bytes(200, '\0');
    bytes[64] = static_cast<char>(width & 0xFF);
    bytes[65] = static_cast<char>(width >> 8);
    bytes[68] = static_cast<char>(height & 0xFF);
    bytes[69] = static_cast<char>(height >> 8);
    bytes.replace(188, 4, codec);
    return bytes;
}

// Zeros with four start bytes at position at, then width and height as two 12-bit numbers packed
// into three bytes: 352 by 288 gives 0x16, 0x01, 0x20.
std::string Mpeg(size_t at, int width, int height) {
    std::string bytes(at + 8, '\0');
    bytes.replace(
        at, 7, Bytes({0, 0, 1, 0xB3, width >> 4, (width & 0xF) << 4 | height >> 8, height & 0xFF}));
    return bytes;
}

// A stream-properties mark at markAt, its picture size 12 and 8 bytes before it.
std::string WithMark(std::string bytes, size_t markAt, const char* mark, int width, int height) {
    // A mark that would run past the end is not written, which is how the cases build a file with
    // no mark at all.
    if (markAt + 3 > bytes.size()) return bytes;
    bytes.replace(markAt, 3, mark);
    // Below offset 12 there is no room for the size, so only the mark is written.
    if (markAt >= 12) {
        bytes[markAt - 12] = static_cast<char>(width & 0xFF);
        bytes[markAt - 11] = static_cast<char>(width >> 8);
        bytes[markAt - 8] = static_cast<char>(height & 0xFF);
        bytes[markAt - 7] = static_cast<char>(height >> 8);
    }
    return bytes;
}

// fileSize zeros with headerSize as a 32-bit little-endian number at bytes 16 to 19, and an MP4
// mark at markAt.
std::string Asf(uint32_t headerSize, size_t fileSize, size_t markAt, int width, int height) {
    std::string bytes(fileSize, '\0');
    for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>(headerSize >> (8 * i));
    return WithMark(bytes, markAt, "MP4", width, height);
}

// The cases with empty bytes expect each kind's fixed answer; the audio case expects a 1 by 1 size
// and no codec.
TEST(ReadMediaHeader, EveryKindGivesItsSizeAndCodec) {
    const struct {
        const char* name;
        std::string kind, bytes;
        int width, height;
        bool setsCodec;
        std::string codec;
    } cases[] = {
        {"avi", "avi", Avi(320, 240, "cvid"), 320, 240, true, "cvid "},
        {"uncompressed avi", "AVI", Avi(160, 120, std::string(4, '\0')), 160, 120, true, ""},
        {"avi without size", "avi", Avi(0, 240, "cvid"), 640, 480, true, "cvid "},
        {"truncated avi", "avi", "RIFF", 640, 480, true, ""},
        {"mpeg", "mpg", Mpeg(100, 352, 288), 352, 288, true, "MPEG"},
        {"mpeg header at the last place", "mpe", Mpeg(29999, 720, 576), 720, 576, true, "MPEG"},
        {"mpeg header beyond 30000", "mpeg", Mpeg(30000, 352, 288), 4095, 4095, true, "MPEG"},
        {"asf", "wmv", Asf(400, 500, 100, 640, 360), 640, 360, true, ""},
        {"asf header larger than the file", "asf", Asf(0xFFFFFFF0, 300, 100, 176, 144), 176, 144,
         true, ""},
        {"asf without mark", "wmv", Asf(400, 500, 1000, 0, 0), 640, 480, true, ""},
        {"avi wider than 16 bits", "avi", Avi(40000, 240, "cvid"), 640, 480, true, "cvid "},
        {"avi taller than 16 bits", "avi", Avi(320, 0x8000, "cvid"), 640, 480, true, "cvid "},
        {"asf wider than 16 bits", "asf", Asf(400, 500, 100, 65535, 360), 640, 480, true, ""},
        {"asf: the last mark wins", "wmv",
         WithMark(Asf(400, 500, 100, 640, 360), 300, "WPV", 320, 240), 320, 240, true, ""},
        {"asf: the last mark wins whichever its third byte", "wmv",
         WithMark(Asf(400, 500, 300, 640, 360), 100, "WMV", 320, 240), 640, 360, true, ""},
        {"asf: a mark that starts at the header's last byte", "wmv", Asf(400, 500, 399, 352, 288),
         352, 288, true, ""},
        {"asf: a mark past the header", "wmv", Asf(400, 500, 400, 352, 288), 640, 480, true, ""},
        {"asf: a mark too near the start for a size", "wmv",
         WithMark(Asf(400, 500, 1000, 0, 0), 5, "MMV", 0, 0), 640, 480, true, ""},
        {"asf: near misses", "wmv",
         WithMark(WithMark(Asf(400, 500, 100, 640, 360), 200, "WPX", 1, 1), 300, "XPV", 1, 1), 640,
         360, true, ""},
        {"largest usable sides", "avi", Avi(32767, 32767, "cvid"), 32767, 32767, true, "cvid "},
        {"mov", "mov", "", 640, 480, true, "QTMOV"},
        {"audio", "MP3", "", 1, 1, false, ""},
        {"other", "dat", "", 640, 480, true, "?    "},
    };
    for (const auto& c : cases) {
        MemoryBytes file(c.bytes);
        // The kind is passed in directly, so these cases do not depend on DetectMediaKind.
        const MediaHeader header = ReadMediaHeader(c.kind, file);
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
        EXPECT_EQ(header.setsCodec, c.setsCodec) << c.name;
        // The codec name is compared only when the header says it sets one.
        if (c.setsCodec) EXPECT_EQ(header.codecName, c.codec) << c.name;
    }
}

// A file as large as it says, whose bytes are zeros after the first ones;
// it remembers the largest read asked of it.
class LargeFile : public ByteSource {
  public:
    LargeFile(std::string head, uint64_t size) : head_(std::move(head)), size_(size) {}
    uint64_t Size() const override { return size_; }
    // Zero-fills the part of the request inside the file, then copies whatever overlaps head_. A
    // read reaching past size_ is cut short and returns the shorter count.
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const override {
        largestRead = std::max(largestRead, count);
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, size_ - offset));
        std::memset(buffer, 0, n);
        if (offset < head_.size())
            std::memcpy(buffer, head_.data() + offset, std::min<size_t>(n, head_.size() - offset));
        return n;
    }
    // Mutable so that the const ReadAt can record it.
    mutable size_t largestRead = 0;

  private:
    std::string head_;
    uint64_t size_;
};

TEST(ReadMediaHeader, AHugeDeclaredAsfHeaderIsScannedInItsFirstMegabyteOnly) {
    // A 64 MiB file whose header claims 0xFFFFFFFF bytes, with only its first 200 bytes set and
    // the mark at offset 100.
    LargeFile file(Asf(0xFFFFFFFF, 200, 100, 320, 240), uint64_t{64} << 20);
    const MediaHeader header = ReadMediaHeader("wmv", file);
    EXPECT_EQ(header.width, 320);
    EXPECT_EQ(header.height, 240);
    // No single read may ask for more than one MiB plus two bytes.
    EXPECT_LE(file.largestRead, (size_t{1} << 20) + 2);
}

}  // namespace
}  // namespace tivolane
