// Screenshots: the BMP bytes of a decoded frame, the file names, and the
// steps from a decoded (or refused) frame to the files and the messages.
#include "player/desktop/screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivolane {
namespace {

// Stores the value low byte first at four consecutive offsets, as the bitmap headers lay out their
// fields: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The top byte is widened to uint32_t before the shift by 24 because a uint8_t is promoted to int,
// where a byte of 128 or more moved that far would not fit.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A decoded frame as the AVI library hands it: the 40-byte header, `extra`
// bytes of colour table or masks, then `pixelBytes` bytes counting up.
std::vector<uint8_t> Frame(int width, int height, int bits, uint32_t compression,
                           uint32_t imageSize, size_t extra, size_t pixelBytes,
                           uint32_t coloursUsed = 0) {
    std::vector<uint8_t> frame(40 + extra + pixelBytes);
    PutU32(frame, 0, 40);
    PutU32(frame, 4, static_cast<uint32_t>(width));
    PutU32(frame, 8, static_cast<uint32_t>(height));
    // Offset 12 holds the plane count in its low half and the bits per pixel in its high half.
    // Offsets 24, 28 and 36 stay zero.
    PutU32(frame, 12, 1u | static_cast<uint32_t>(bits) << 16);
    PutU32(frame, 16, compression);
    PutU32(frame, 20, imageSize);
    PutU32(frame, 32, coloursUsed);
    // Neighbouring bytes always differ, by 7, so a copy shifted by even one byte fails the
    // std::equal checks.
    for (size_t i = 40; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7);
    return frame;
}

TEST(BuildBitmapFile, WritesTheFileHeaderThenTheFramesHeaderAndPixels) {
    // 3 × 2 at 24 bits: rows of 9 bytes padded to 12.
    const std::vector<uint8_t> frame = Frame(3, 2, 24, 0, 24, 0, 24);
    const auto file = BuildBitmapFile(frame);
    ASSERT_TRUE(file);
    // 14 bytes of file header, then the 40-byte frame header, then the 24 pixel bytes.
    ASSERT_EQ(file->size(), 54u + 24u);
    EXPECT_EQ((*file)[0], 'B');
    EXPECT_EQ((*file)[1], 'M');
    EXPECT_EQ(U32At(*file, 2), 78u);  // 54 + image size
    EXPECT_EQ(U32At(*file, 6), 0u);   // the two reserved words
    EXPECT_EQ(U32At(*file, 10), 54u);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), file->begin() + 14));
}

TEST(BuildBitmapFile, KeepsMasksAndColourTablesBeforeThePixels) {
    // Compression 3 with 12 extra bytes is three 32-bit colour masks. The pixels start at 14 + 40
    // + 12 = 66, and the file ends at 66 + 8 = 74.
    const std::vector<uint8_t> masks = Frame(2, 1, 32, 3, 8, 12, 8);
    const auto file = BuildBitmapFile(masks);
    ASSERT_TRUE(file);
    EXPECT_EQ(U32At(*file, 10), 66u);
    EXPECT_EQ(U32At(*file, 2), 74u);
    EXPECT_TRUE(std::equal(masks.begin(), masks.end(), file->begin() + 14));

    // Two colours used, at four bytes each, put the pixels at 14 + 40 + 8 = 62.
    const std::vector<uint8_t> table = Frame(2, 1, 24, 0, 8, 8, 8, 2);
    ASSERT_TRUE(BuildBitmapFile(table));
    EXPECT_EQ(U32At(*BuildBitmapFile(table), 10), 62u);
}

TEST(BuildBitmapFile, RefusesFramesItCannotUse) {
    const struct {
        const char* why;
        std::vector<uint8_t> frame;
    } cases[] = {
        {"15 bits per pixel", Frame(2, 2, 15, 0, 8, 0, 8)},
        {"8 bits with a palette", Frame(4, 1, 8, 0, 4, 1024, 4, 256)},
        {"no image size", Frame(2, 2, 24, 0, 0, 0, 16)},
        {"a negative image size", Frame(2, 2, 24, 0, 0x80000000u, 0, 16)},
        {"more pixels claimed than the frame holds", Frame(2, 2, 24, 0, 17, 0, 16)},
        {"an image size short of the rows", Frame(3, 2, 24, 0, 23, 0, 24)},
        {"an image size of one row of two", Frame(2, -2, 32, 3, 8, 12, 16)},
        {"a compressed frame", Frame(2, 2, 24, 0x64697663, 16, 0, 16)},
        {"a header cut short", std::vector<uint8_t>(39, 0)},
    };
    // Each frame breaks one rule. 3 × 2 at 24 bits needs 24 bytes, so 23 is short. 2 wide at 32
    // bits makes rows of 8 bytes, so 8 covers only one of the two top-down rows. 0x80000000 is
    // negative once read as a signed size.
    for (const auto& c : cases) EXPECT_FALSE(BuildBitmapFile(c.frame)) << c.why;
}

TEST(DecodedFrame, SizesComeFromTheHeader) {
    // The results match three bytes per pixel with rows padded to four bytes: 3 pixels fill 9
    // bytes, padded to 12, times 2 rows is 24. 640 × 3 = 1920 needs no padding.
    EXPECT_EQ(FrameRequestImageSize(3, 2), 24u);
    EXPECT_EQ(FrameRequestImageSize(640, 480), 921600u);
    EXPECT_EQ(FrameRequestImageSize(0, 480), 0u);
    const std::vector<uint8_t> bottomUp = Frame(3, 2, 24, 0, 24, 0, 24);
    const std::vector<uint8_t> topDown = Frame(3, -2, 24, 0, 24, 0, 24);
    const std::vector<uint8_t> masks = Frame(2, 1, 32, 3, 8, 12, 8);
    // The header plus its pixels: 40 + 24 = 64 whether the height is 2 or -2, and 40 + 12 masks +
    // 8 = 60.
    EXPECT_EQ(DecodedFrameSize(std::span<const uint8_t, 40>(bottomUp.data(), 40)), 64u);
    EXPECT_EQ(DecodedFrameSize(std::span<const uint8_t, 40>(topDown.data(), 40)), 64u);
    EXPECT_EQ(DecodedFrameSize(std::span<const uint8_t, 40>(masks.data(), 40)), 60u);
    const std::vector<uint8_t> huge = Frame(1 << 20, 1 << 20, 24, 0, 24, 0, 0);
    // 2^20 × 2^20 pixels at three bytes is over three terabytes, and it gives 0 rather than a
    // size.
    EXPECT_EQ(DecodedFrameSize(std::span<const uint8_t, 40>(huge.data(), 40)), 0u);
}

TEST(ScreenshotPath, NamesTheFileAfterTheEntryAndTheDisplayedTime) {
    EXPECT_EQ(ScreenshotPath("C:\\Caps", "clip.avi", 83.5),
              "C:\\Caps\\clip.avi - 0h01m23s 500.bmp");
    // A title is a name, never a way into another folder.
    EXPECT_EQ(ScreenshotPath("C:\\Caps", "..\\a/b:c*?\"<>|.avi", 0),
              "C:\\Caps\\.._a_b_c______.avi - 0h00m00s 000.bmp");
    EXPECT_EQ(JpegPathOf("C:\\Caps\\clip.avi - 0h01m23s 500.bmp"),
              "C:\\Caps\\clip.avi - 0h01m23s 500.jpg");
}

// The decoder, the files and the shell, each call recorded in one list.
struct CaptureRig : FrameDecoder, CaptureFiles, CaptureShell {
    PlayerState state;
    DecodedFrame decoded;
    bool writeFails = false;
    std::string jpegProblem;
    std::vector<std::string> calls;
    // Declared after state, so it is built after it. The last port gives the path of the file
    // being played, which every decode uses.
    FrameCapture capture{
        state, CapturePorts{*this, *this, *this, [] { return std::string("Z:\\v\\clip.avi"); }}};

    CaptureRig() {
        state.options.CaptureFolder = "C:\\Caps";
        state.playlist.CurrentEntryName = "clip.avi";
        // Position 2 is what puts 0h00m02s 000 in the expected file names.
        state.media.Position = 2;
    }
    DecodedFrame DecodeFrame(const std::string& path, int32_t frame) override {
        calls.push_back("decode " + path + " " + std::to_string(frame));
        return decoded;
    }
    bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) override {
        calls.push_back("write " + path + " " + std::to_string(bytes.size()));
        return !writeFails;
    }
    std::string ConvertToJpeg(std::span<const uint8_t>, const std::string& jpeg,
                              int quality) override {
        calls.push_back("jpeg " + jpeg + " " + std::to_string(quality));
        return jpegProblem;
    }
    void Remove(const std::string& path) override { calls.push_back("remove " + path); }
    void OpenFolder(const std::string& folder) override { calls.push_back("open " + folder); }
    void ShowNotice(const std::string& text) override {
        calls.push_back("notice " + text);
        // Calls back into the capture while its notice is up, as a second request arriving then
        // would.
        if (askAgainUnderNotice) capture.CaptureFrame(3);
    }
    bool askAgainUnderNotice = false;
};

TEST(FrameCapture, SavesConvertsOrSaysWhyThenOpensTheFolder) {
    using Outcome = DecodedFrame::Outcome;
    const std::string bmp = "C:\\Caps\\clip.avi - 0h00m02s 000.bmp";
    const std::string jpg = "C:\\Caps\\clip.avi - 0h00m02s 000.jpg";
    const std::string decode = "decode Z:\\v\\clip.avi 12";
    const std::string open = "open C:\\Caps";
    const struct {
        const char* name;
        Outcome outcome;
        bool usable, jpeg, writeFails;
        std::string jpegProblem;
        std::vector<std::string> calls;
    } cases[] = {
        {"bmp", Outcome::Decoded, true, false, false, "", {decode, "write " + bmp + " 60", open}},
        {"jpeg",
         Outcome::Decoded,
         true,
         true,
         false,
         "",
         {decode, "write " + bmp + " 60", "jpeg " + jpg + " 100", "remove " + bmp, open}},
        // The BMP stays when no JPEG could be made of it.
        {"jpeg fails",
         Outcome::Decoded,
         true,
         true,
         false,
         "GDI+ 7",
         {decode, "write " + bmp + " 60", "jpeg " + jpg + " 100", open}},
        {"write fails",
         Outcome::Decoded,
         true,
         true,
         true,
         "",
         {decode, "write " + bmp + " 60", open}},
        {"unusable frame", Outcome::Decoded, false, false, false, "", {decode, open}},
        {"not an AVI file",
         Outcome::FileUnreadable,
         false,
         false,
         false,
         "",
         {decode, "notice Il y a eu une erreur avec ce fichier:\r\nZ:\\v\\clip.avi", open}},
        {"no decoder",
         Outcome::NoDecoder,
         false,
         false,
         false,
         "",
         {decode, "notice Probleme!", open}},
    };
    // Every case ends by opening the capture folder. A usable frame is written as its 60 bytes. It
    // is converted at quality 100 only with JPEG chosen and the write done, and the BMP is removed
    // only when the conversion returns no problem text. A frame without bitmap bytes writes
    // nothing and shows nothing.
    for (const auto& c : cases) {
        CaptureRig rig;
        rig.decoded.outcome = c.outcome;
        // Leaving bitmapFile empty is what makes the frame unusable.
        if (c.usable) rig.decoded.bitmapFile = std::vector<uint8_t>(60, 1);
        rig.state.options.CaptureJpeg = c.jpeg;
        rig.writeFails = c.writeFails;
        rig.jpegProblem = c.jpegProblem;
        rig.capture.CaptureFrame(12.5);  // halves go to the even frame
        EXPECT_EQ(rig.calls, c.calls) << c.name;
    }
}

// The nested request adds no decode and no second notice. Once the first capture has returned, the
// next one goes through, so the refusal lasts only while a capture runs.
TEST(FrameCapture, ARequestFromUnderItsMessageIsDropped) {
    CaptureRig rig;
    rig.decoded.outcome = DecodedFrame::Outcome::NoDecoder;
    rig.askAgainUnderNotice = true;
    rig.capture.CaptureFrame(1);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"decode Z:\\v\\clip.avi 1", "notice Probleme!",
                                                   "open C:\\Caps"}));
    rig.calls.clear();
    rig.askAgainUnderNotice = false;
    rig.capture.CaptureFrame(2);  // the next request runs
    EXPECT_EQ(rig.calls.front(), "decode Z:\\v\\clip.avi 2");
}

}  // namespace
}  // namespace tivolane
