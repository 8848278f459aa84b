// The skin file reader: a file gives a skin or a reason, never both; a skin
// read has images of its elements' sizes, and written back in the file's
// form it reads again as the same skin.
#include <cstdint>
#include <string>
#include <vector>

#include "player/mainwindow/skin.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tivolane::PixelBlock;
using tivolane::SkinRecord;

// Rebuilds the file's form from a parsed skin: four CRLF lines per element (width, height, top,
// left), then for elements from index 13 on a shadow flag and four colours, then the text padded
// with spaces to kSkinImagesOffset, then each element's three images.
std::vector<uint8_t> SkinFileBytes(const SkinRecord& skin) {
    std::string text;
    for (const auto& element : skin.Elements) {
        for (const int32_t value : {element.Width, element.Height, element.Top, element.Left})
            text += std::to_string(value) + "\r\n";
    }
    for (int i = 13; i < tivolane::kSkinElementCount; ++i) {
        text += std::to_string(skin[i].ShadowOn) + "\r\n";
        for (const uint32_t colour :
             {skin[i].Colour1, skin[i].Colour2, skin[i].Colour3, skin[i].Colour4})
            text += std::to_string(colour) + "\r\n";
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The reader takes the images from the fixed offset, so the text is padded out to it with
    // spaces.
    bytes.resize(tivolane::kSkinImagesOffset, ' ');
    for (const auto& element : skin.Elements) {
        for (const PixelBlock* image : {&element.Image0, &element.Image1, &element.Image2}) {
            for (const uint32_t pixel : image->pixels) {
                // Lowest byte first, so 0x11223344 is written as 44 33 22 11.
                for (int shift = 0; shift < 32; shift += 8)
                    bytes.push_back(uint8_t(pixel >> shift));
            }
            // Each image is followed by one zero byte in the file's form.
            bytes.push_back(0);
        }
    }
    return bytes;
}

// Compares every number and every image's pixels; the images' widths and heights are already tied
// to the element's sizes by the checks above.
bool SameSkin(const SkinRecord& a, const SkinRecord& b) {
    for (int i = 0; i < tivolane::kSkinElementCount; ++i) {
        const auto& x = a[i];
        const auto& y = b[i];
        if (x.Width != y.Width || x.Height != y.Height || x.Top != y.Top || x.Left != y.Left ||
            x.ShadowOn != y.ShadowOn || x.Colour1 != y.Colour1 || x.Colour2 != y.Colour2 ||
            x.Colour3 != y.Colour3 || x.Colour4 != y.Colour4 ||
            x.Image0.pixels != y.Image0.pixels || x.Image1.pixels != y.Image1.pixels ||
            x.Image2.pixels != y.Image2.pixels)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tivolane::SkinFileResult result = tivolane::ParseSkinFile({data, size});
    // A result holds exactly one of the two: a skin with an empty problem, or a non-empty problem
    // and no skin.
    FUZZ_CHECK(result.skin.has_value() == result.problem.empty());
    if (!result.skin) return 0;
    const SkinRecord& skin = *result.skin;
    for (const auto& element : skin.Elements) {
        // Sides stay within 0 to 4096, so width times height fits easily in size_t for the pixel
        // count check below.
        FUZZ_CHECK(element.Width >= 0 && element.Width <= 4096);
        FUZZ_CHECK(element.Height >= 0 && element.Height <= 4096);
        for (const PixelBlock* image : {&element.Image0, &element.Image1, &element.Image2}) {
            FUZZ_CHECK(image->width == element.Width && image->height == element.Height);
            FUZZ_CHECK(image->pixels.size() == size_t(element.Width) * size_t(element.Height));
        }
    }
    // The skin written back in the file's form must read again without a problem and compare equal
    // field by field.
    const std::vector<uint8_t> again = SkinFileBytes(skin);
    const tivolane::SkinFileResult reread = tivolane::ParseSkinFile(again);
    FUZZ_CHECK(reread.skin && SameSkin(*reread.skin, skin));
    return 0;
}
