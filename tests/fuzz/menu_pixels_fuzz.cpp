// The menu's pixel copies on blocks of any size and at any offset: a keyed
// or plain picture copy, a blend from the panel and a line write nothing
// outside their target (guard bytes around it stay as they were) and keep
// every pixel's fourth byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "menucontrol/pixels.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr size_t kGuard = 64;
constexpr uint8_t kGuardByte = 0xA5;

// A block of pixels with guard bytes before and after it.
struct Guarded {
    Guarded(FuzzedDataProvider& input, int width, int height)
        : width(width), height(height), bytes(2 * kGuard + size_t(width) * height * 4, kGuardByte) {
        for (size_t i = kGuard; i < bytes.size() - kGuard; ++i)
            bytes[i] = input.ConsumeIntegral<uint8_t>();
        before = bytes;
    }
    kivmenu::PixelView View() { return {bytes.data() + kGuard, width, height}; }
    void CheckUntouchedOutside() const {
        for (size_t i = 0; i < kGuard; ++i) {
            FUZZ_CHECK(bytes[i] == kGuardByte);
            FUZZ_CHECK(bytes[bytes.size() - 1 - i] == kGuardByte);
        }
        for (size_t i = kGuard + 3; i < bytes.size() - kGuard; i += 4)
            FUZZ_CHECK(bytes[i] == before[i]);
    }
    int width, height;
    std::vector<uint8_t> bytes, before;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int targetWidth = input.ConsumeIntegralInRange(0, 48);
    const int targetHeight = input.ConsumeIntegralInRange(0, 48);
    const int sourceWidth = input.ConsumeIntegralInRange(0, 48);
    const int sourceHeight = input.ConsumeIntegralInRange(0, 48);
    const bool keyed = input.ConsumeBool();
    const bool rightAligned = input.ConsumeBool();
    const int panelX = input.ConsumeIntegral<int32_t>();
    const int panelY = input.ConsumeIntegral<int32_t>();
    const uint8_t weight = input.ConsumeIntegral<uint8_t>();
    int line[4];
    for (int& value : line) value = input.ConsumeIntegral<int32_t>();
    const uint32_t colour = input.ConsumeIntegral<uint32_t>();

    Guarded source(input, sourceWidth, sourceHeight);
    Guarded target(input, targetWidth, targetHeight);
    kivmenu::DrawKeyedPicture(target.View(), source.View(), keyed, rightAligned);
    target.CheckUntouchedOutside();
    kivmenu::BlendFrom(target.View(), source.View(), panelX, panelY, weight);
    target.CheckUntouchedOutside();
    kivmenu::DrawLine(target.View(), line[0], line[1], line[2], line[3], colour);
    target.CheckUntouchedOutside();
    source.CheckUntouchedOutside();
    return 0;
}
