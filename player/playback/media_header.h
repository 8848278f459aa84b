// What a media file says about itself in its first bytes: its kind
// (DetectMediaKind) and, by kind, its picture size and compressor code
// (ReadMediaHeader). Files are read through ByteSource, which never reads
// past the file's real end: bytes beyond it read as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tivolane {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Copies up to count bytes at offset; returns how many were copied.
    virtual size_t ReadAt(uint64_t offset, void* buffer, size_t count) const = 0;
};

// A ByteSource over bytes held in memory.
class MemoryBytes : public ByteSource {
  public:
    explicit MemoryBytes(std::string bytes) : bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const override;

  private:
    std::string bytes_;
};

// The kind text of a file: from its first four bytes, else from its
// extension. file may be null (the file could not be opened).
std::string DetectMediaKind(const std::string& path, const ByteSource* file);

struct MediaHeader {
    int width = 0;
    int height = 0;
    bool setsCodec = false;  // audio kinds leave the codec name as it was
    std::string codecName;
    bool audio = false;  // a kind without picture: 1 x 1
};

// Picture size and codec name by kind (compared in lower case). A video
// kind whose header gives no size, or a side over 32767, gets 640 x 480; an
// ASF header is scanned for its stream properties in its first megabyte only.
MediaHeader ReadMediaHeader(const std::string& kind, const ByteSource& file);

}  // namespace tivolane
