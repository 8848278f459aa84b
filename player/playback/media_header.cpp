#include "player/playback/media_header.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

namespace tivolane {
namespace {

constexpr size_t kMpegSearchLimit = 30000;
// The stream properties lie in the header object, which real files keep to
// a few kilobytes (tens with a cover picture); a declared size is not
// trusted further than this.
constexpr size_t kAsfScanLimit = size_t{1} << 20;
// The state keeps a picture's sides in 16 bits.
constexpr int kMaxPictureSide = 32767;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Extension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

// Bytes [offset, offset + count) of the file; what lies past its end is zeros.
std::vector<uint8_t> Bytes(const ByteSource& file, uint64_t offset, size_t count) {
    std::vector<uint8_t> bytes(count, 0);
    if (offset < file.Size()) file.ReadAt(offset, bytes.data(), count);
    return bytes;
}

int Word(const ByteSource& file, uint64_t offset) {
    const auto bytes = Bytes(file, offset, 2);
    return bytes[0] | bytes[1] << 8;
}

uint32_t Dword(const ByteSource& file, uint64_t offset) {
    const auto bytes = Bytes(file, offset, 4);
    return static_cast<uint32_t>(bytes[0]) | bytes[1] << 8 | bytes[2] << 16 |
           static_cast<uint32_t>(bytes[3]) << 24;
}

bool IsAudioKind(const std::string& kind) {
    static const std::array<const char*, 11> kAudio = {"mpc", "mp3", "mp2", "mp1", "wav", "mid",
                                                       "xmi", "rmi", "au",  "voc", "wma"};
    return std::any_of(kAudio.begin(), kAudio.end(), [&](const char* k) { return kind == k; });
}

MediaHeader AviHeader(const ByteSource& file) {
    MediaHeader header;
    header.width = Word(file, 64);
    header.height = Word(file, 68);
    const auto code = Bytes(file, 188, 4);
    header.codecName.assign(code.begin(), code.end());
    header.codecName += ' ';
    header.setsCodec = true;
    return header;
}

MediaHeader MpegHeader(const ByteSource& file) {
    MediaHeader header{.width = 4095, .height = 4095, .setsCodec = true, .codecName = "MPEG"};
    // The code may start at any offset below the limit; its size fields follow it.
    const auto bytes = Bytes(file, 0, kMpegSearchLimit + 6);
    for (size_t i = 0; i < kMpegSearchLimit; ++i) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1 && bytes[i + 3] == 0xB3) {
            header.width = bytes[i + 4] << 4 | bytes[i + 5] >> 4;
            header.height = (bytes[i + 5] & 0x0F) << 8 | bytes[i + 6];
            break;
        }
    }
    return header;
}

// Where the last stream-properties mark starts below size: "WPV", where
// "M" may stand for either of the first two and "4" for the third (bytes
// holds size + 2 bytes). The candidates are found by their third byte with
// the library's search, so a megabyte of header costs two quick passes.
std::optional<size_t> LastAsfMark(const std::vector<uint8_t>& bytes, size_t size) {
    std::optional<size_t> last;
    const uint8_t* const begin = bytes.data();
    const uint8_t* const end = begin + size + 2;
    for (const uint8_t third : {uint8_t{'V'}, uint8_t{'4'}}) {
        const uint8_t* from = begin + 2;
        while (const void* found = std::memchr(from, third, static_cast<size_t>(end - from))) {
            from = static_cast<const uint8_t*>(found);
            const size_t i = static_cast<size_t>(from - begin) - 2;
            const bool w = bytes[i] == 'W' || bytes[i] == 'M';
            const bool p = bytes[i + 1] == 'P' || bytes[i + 1] == 'M';
            if (w && p && (!last || i > *last)) last = i;
            ++from;
        }
    }
    return last;
}

MediaHeader AsfHeader(const ByteSource& file) {
    MediaHeader header{.setsCodec = true};
    // Only the header object is scanned, only as much of it as the file
    // holds, and no more than the scan limit.
    const uint64_t declared = Dword(file, 16);
    const size_t size =
        static_cast<size_t>(std::min<uint64_t>({declared, file.Size(), kAsfScanLimit}));
    const auto bytes = Bytes(file, 0, size + 2);
    if (const auto i = LastAsfMark(bytes, size)) {
        header.width = *i >= 12 ? Word(file, *i - 12) : 0;
        header.height = *i >= 8 ? Word(file, *i - 8) : 0;
    }
    return header;
}

}  // namespace

size_t MemoryBytes::ReadAt(uint64_t offset, void* buffer, size_t count) const {
    if (offset >= bytes_.size()) return 0;
    const size_t n = std::min<uint64_t>(count, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
}

std::string DetectMediaKind(const std::string& path, const ByteSource* file) {
    std::array<uint8_t, 12> head{};
    if (file) {
        const auto bytes = Bytes(*file, 0, head.size());
        std::copy(bytes.begin(), bytes.end(), head.begin());
    }
    auto starts = [&](const char* four, size_t at = 0) {
        return std::memcmp(head.data() + at, four, 4) == 0;
    };
    if (starts("RIFF")) {
        if (starts("AVI ", 8)) return "avi";
        if (starts("WAVE", 8)) return "wav";
        return "dat";
    }
    if (starts(".RMF")) return "ram";
    if (starts("MThd")) return "mid";
    if (starts("\x30\x26\xB2\x75")) return "wmv";
    if (starts("\x00\x00\x01\xBA")) return "mpg";
    const std::string extension = Extension(path);
    static const std::array<const char*, 7> kFromBytesOnly = {"ram",  "avi", "mpg", "mpe",
                                                              "mpeg", "asf", "wmv"};
    // These kinds are believed only from their bytes; the name alone says "dat".
    for (const char* kind : kFromBytesOnly) {
        if (extension == kind) return "dat";
    }
    return extension;
}

MediaHeader ReadMediaHeader(const std::string& kindAsWritten, const ByteSource& file) {
    const std::string kind = Lower(kindAsWritten);
    MediaHeader header;
    if (kind == "avi") {
        header = AviHeader(file);
    } else if (kind == "mpg" || kind == "mpe" || kind == "mpeg") {
        header = MpegHeader(file);
    } else if (kind == "asf" || kind == "wmv") {
        header = AsfHeader(file);
    } else if (kind == "mov") {
        header = MediaHeader{.width = 640, .height = 480, .setsCodec = true, .codecName = "QTMOV"};
    } else if (IsAudioKind(kind)) {
        return MediaHeader{.width = 1, .height = 1, .audio = true};
    } else {
        header = MediaHeader{.width = 640, .height = 480, .setsCodec = true, .codecName = "?    "};
    }
    if (kind == "avi" || kind == "mpg" || kind == "mpe" || kind == "mpeg" || kind == "asf" ||
        kind == "wmv") {
        // A side over 16 bits would read back negative and make the file
        // look like sound: such a size is as unusable as none.
        if (header.width <= 0 || header.height <= 0 || header.width > kMaxPictureSide ||
            header.height > kMaxPictureSide) {
            header.width = 640;
            header.height = 480;
        }
    }
    header.codecName = header.codecName.substr(0, header.codecName.find('\0'));
    return header;
}

}  // namespace tivolane
