// The options' readers of outside data: the alarm fields as typed, and the
// key names of codes read back from stored settings (any 32-bit number).
// A field is either kept as typed (one or two digits below its limit) or
// "00"; the three fields once left always give a time that writes them
// back the same. A key name is valid UTF-8 of a few characters.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "player/options/alarm_fields.h"
#include "player/language/key_names.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool ValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The three fields: the input cut at its first two newlines.
    std::array<std::string, 3> left;
    size_t from = 0;
    for (int field = 0; field < 3; ++field) {
        const size_t end =
            field < 2 ? std::min(input.find('\n', from), input.size()) : input.size();
        const std::string typed =
            input.substr(std::min(from, input.size()), end - std::min(from, input.size()));
        from = end + 1;
        const std::string checked = tivolane::CheckedAlarmField(field, typed);
        FUZZ_CHECK(checked == "00" || checked == typed);
        if (checked != "00") {
            FUZZ_CHECK(!checked.empty() && checked.size() <= 2);
            for (const char c : checked) FUZZ_CHECK(c >= '0' && c <= '9');
            FUZZ_CHECK(std::stoi(checked) < (field == 0 ? 24 : 60));
        }
        left[static_cast<size_t>(field)] = tivolane::LeftAlarmField(checked);
        FUZZ_CHECK(left[static_cast<size_t>(field)].size() == 2);
    }
    const auto time = tivolane::AlarmTimeOf(left);
    FUZZ_CHECK(time.has_value());
    FUZZ_CHECK(tivolane::AlarmFieldsOf(*time) == left);

    // Key names of stored codes, in both languages.
    tivolane::TextTables texts;
    tivolane::OptionsState options;
    options.Language = size > 0 ? data[0] % 3 : 0;  // 2: a language the tables do not have
    int32_t* keys[] = {&options.KeySearch, &options.KeyPlayPause, &options.KeyZoom,
                       &options.KeyNext,   &options.KeyPrevious,  &options.KeyScreenshot,
                       &options.KeyStop};
    for (size_t k = 0; k < 7 && 4 * k + 4 <= size; ++k) std::memcpy(keys[k], data + 4 * k, 4);
    tivolane::ApplyLanguageTexts(texts, options);
    for (int32_t* key : keys) {
        const std::string name = tivolane::KeyName(*key, texts);
        FUZZ_CHECK(ValidUtf8(name) && name.size() <= 64);
    }
    for (int slot = 0; slot < tivolane::kKeySlotCount; ++slot) {
        FUZZ_CHECK(ValidUtf8(tivolane::KeyCaption(slot, texts)));
    }
    return 0;
}
