/*
 * Turns virtual-key codes into display names and stores the names of the seven control keys into a
 * TextTables' Labels. KeyName tries, in order, the mouse buttons and space bar read from Labels 20
 * to 24, a fixed table of names, the numeric-pad and function-key ranges, and last the code's
 * Windows-1252 character as UTF-8. ApplyLanguageTexts fills the tables before storing key names,
 * since KeyName reads Labels and FillTexts clears the key-name entries.
 */
#include "player/language/key_names.h"

#include <map>

namespace tivolane {
namespace {

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves undefined map
// to the control characters of the same number, as the system converts them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point as UTF-8 in one, two or three bytes; callers pass at most 0xFFFF, so no
// four-byte form is needed. Example: 0xE9 gives 0xC3 (0xC0 | 3), then 0xA9 (0x80 | 0x29).
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The character of an ANSI code; codes beyond a byte keep their low byte,
// as a conversion to a single character would.
std::string AnsiCharacter(int32_t code) {
    // Only the low byte counts: 0x1E9 gives 0xE9, which becomes C3 A9. Bytes 0x80 to 0x9F go
    // through the table, so 0x85 reads entry 5; every other byte is its own code point.
    const auto byte = static_cast<uint8_t>(code & 0xFF);
    if (byte >= 0x80 && byte < 0xA0) return Utf8(kWindows1252High[byte - 0x80]);
    return Utf8(byte);
}

const std::map<int32_t, const char*>& FixedNames() {
    static const std::map<int32_t, const char*> names = {
        {8, "Del"},    {9, "Tab"},      {13, "Enter"},   {20, "CapLock"}, {27, "Esc"},
        {33, "Pup"},   {34, "Pdown"},   {35, "End"},     {36, "Begin"},   {45, "Ins"},
        {46, "Suppr"}, {106, "*"},      {107, "+"},      {109, "-"},      {110, "."},
        {111, "/"},    {160, "Lshift"}, {161, "Rshift"}, {162, "LCtrl"},  {163, "RCtrl"},
        {164, "Alt"},  {165, "Alt Gr"}, {186, "$"},      {187, "="},      {188, ","},
        {190, ";"},    {191, ":"},      {192, "ù"},      {219, ")"},      {220, "*"},
        {221, "^"},    {222, "²"},      {223, "!"},      {226, "<"},
    };
    return names;
}

}  // namespace

// The switch comes first, so codes 2, 4, 5, 6 and 32 take the current language's texts and never
// reach the fixed table.
std::string KeyName(int32_t code, const TextTables& texts) {
    switch (code) {
        case 2:
            return texts.Label(21);
        case 4:
            return texts.Label(22);
        case 5:
            return texts.Label(23);
        case 6:
            return texts.Label(24);
        case 32:
            return texts.Label(20);
        default:
            break;
    }
    if (const auto found = FixedNames().find(code); found != FixedNames().end())
        return found->second;
    // Appended, not prefixed: the compiler warns wrongly about a prefix.
    if (code >= 96 && code <= 105) return std::string("Num. ").append(std::to_string(code - 96));
    // 112 gives F1 and 123 gives F12, just as 96 to 105 above give Num. 0 to Num. 9.
    if (code >= 112 && code <= 123) return std::string("F").append(std::to_string(code - 111));
    if (code == 0) return std::string(1, '\0');
    return AnsiCharacter(code);
}

const std::array<KeySlot, kKeySlotCount> kKeySlots = {{
    {&OptionsState::KeySearch, "lecture", 10, 27, 27, 2370},
    {&OptionsState::KeyPlayPause, "pause", 11, 28, 28, 1170},
    {&OptionsState::KeyZoom, "zoom", 12, 29, 29, 1410},
    {&OptionsState::KeyNext, "suivant", 13, 31, 31, 1890},
    {&OptionsState::KeyPrevious, "precedent", 14, 30, 30, 1650},
    {&OptionsState::KeyScreenshot, "screenshot", 15, 32, 32, 930},
    {&OptionsState::KeyStop, "stop", 60, 61, 13, 2130},
}};

void StoreKeyNames(TextTables& texts, const OptionsState& options) {
    for (const KeySlot& slot : kKeySlots)
        texts.SetLabel(slot.nameLabel, KeyName(options.*slot.field, texts));
}

// Out-of-range slots give "". Slot 6 joins Label 60 and Label 61: the stop prefix followed by the
// stored key name.
std::string KeyCaption(int slot, const TextTables& texts) {
    if (slot < 0 || slot >= kKeySlotCount) return "";
    const KeySlot& key = kKeySlots[static_cast<size_t>(slot)];
    return texts.Label(key.prefixLabel) + texts.Label(key.nameLabel);
}

// Order matters: FillTexts clears Labels 27 to 32 and 61 and sets Labels 20 to 24, which KeyName
// reads, so the key names can only be stored after it.
void ApplyLanguageTexts(TextTables& texts, const OptionsState& options) {
    FillTexts(texts, options.Language);
    StoreKeyNames(texts, options);
}

}  // namespace tivolane
