// The menu component's property reads and its layout arithmetic, on any
// values a script may pass: stored values read back within their kinds'
// ranges, names and identifiers are found only for their own row, bytes are
// bytes, and the geometry of items, window height and Show's place holds
// whatever the numbers (the sanitizers stop on an overflow).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "common/text_case.h"
#include "menucontrol/layout.h"
#include "menucontrol/properties.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kivmenu::Property;
using kivmenu::PropertyKind;

int64_t Held(int64_t value) {
    return std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max());
}

void CheckProperties(FuzzedDataProvider& input) {
    kivmenu::PropertyValues values;
    for (int step = 0; step < 8 && input.remaining_bytes() > 0; ++step) {
        const auto property =
            static_cast<Property>(input.ConsumeIntegralInRange(0, kivmenu::kPropertyCount - 1));
        const int32_t value = input.ConsumeIntegral<int32_t>();
        values.Store(property, value);
        const kivmenu::PropertyInfo& info = kivmenu::Info(property);
        const int32_t read = values.Read(property);
        if (info.kind == PropertyKind::Boolean) FUZZ_CHECK(read == (value != 0 ? -1 : 0));
        if (info.kind == PropertyKind::Int16 && property != Property::Largeur)
            FUZZ_CHECK(read >= INT16_MIN && read <= INT16_MAX);  // Largeur reads as stored
        if (info.kind == PropertyKind::Colour)
            FUZZ_CHECK(values.ColourOf(property) == uint32_t(value));
        const auto byte = kivmenu::ToByte(value);
        FUZZ_CHECK(byte.has_value() == (value >= 0 && value <= 255));
        if (byte) FUZZ_CHECK(*byte == value);
        const kivmenu::PropertyInfo* byDispid = kivmenu::FindByDispid(value);
        if (byDispid) FUZZ_CHECK(byDispid->dispid == value);
    }
    const std::string name = input.ConsumeRandomLengthString(40);
    if (const kivmenu::PropertyInfo* found = kivmenu::FindBySavedName(name))
        FUZZ_CHECK(tivolane::EqualsIgnoringCase(found->savedName, name));
}

void CheckLayout(FuzzedDataProvider& input) {
    // Items are at most 32768; ItemHeight and the panel width are any 32-bit
    // value a script sets; a screen has a few to a few thousand twips per pixel.
    const int index = input.ConsumeIntegralInRange(0, 32767);
    const int itemHeight = input.ConsumeIntegral<int32_t>();
    const int panelWidth = input.ConsumeIntegral<int32_t>();
    const int twipsPerPixel = input.ConsumeIntegralInRange(1, 1440);
    const kivmenu::Rect rect = kivmenu::ItemRect(index, panelWidth, itemHeight);
    FUZZ_CHECK(rect.height == itemHeight);
    if (const auto twips = kivmenu::WindowHeightTwips(index + 1, itemHeight, twipsPerPixel))
        FUZZ_CHECK(*twips == (20 + int64_t{index + 1} * itemHeight) * twipsPerPixel);

    const int x = input.ConsumeIntegral<int32_t>();
    const int y = input.ConsumeIntegral<int32_t>();
    const int width = input.ConsumeIntegral<int32_t>();
    const int height = input.ConsumeIntegral<int32_t>();
    const int screenHeight = input.ConsumeIntegral<int32_t>();
    const kivmenu::Placement place = kivmenu::ShowPlacement(x, y, width, height, screenHeight);
    FUZZ_CHECK(place.left == Held(int64_t{x} - width / 2));
    FUZZ_CHECK(place.top == Held(std::min<int64_t>(y, int64_t{screenHeight} - height)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    CheckLayout(input);
    CheckProperties(input);
    return 0;
}
