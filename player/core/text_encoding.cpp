/*
 * Turns the bytes of a text file into UTF-8 text. DetectTextEncoding picks the encoding from a
 * byte-order mark or, without one, from whether the bytes are valid UTF-8 beyond ASCII, and
 * DecodeText strips the mark and hands the rest to the matching decoder. SequenceLength is the
 * single check of UTF-8 form: IsValidUtf8 stops at the first sequence it rejects, while
 * WellFormedUtf8 replaces that byte with U+FFFD and goes on. UTF-16 is rebuilt into code points
 * and written back through AppendUtf8, and ANSI bytes go to the caller's AnsiCodePage.
 */
#include "player/core/text_encoding.h"

#include <algorithm>
#include <cstdint>

namespace tivolane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point as 1 to 4 bytes, chosen by its range; for example U+00E9 is below 0x800,
// so it becomes 0xC0|0x03 and 0x80|0x29, which is C3 A9. Its callers pass only code points up to
// U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
// The second byte's range rules out overlong forms, surrogates and code
// points beyond U+10FFFF.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    // Leads C0 and C1 could only start overlong two-byte forms, and F5 to FF or a bare
    // continuation byte start nothing, so all of these fall to the else and give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs A0 or more (overlong below it), ED at most 9F (surrogates above it), F0 at
        // least 90 (overlong below it) and F4 at most 8F (beyond U+10FFFF above it).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is malformed; callers keep at below the size, so
    // this subtraction cannot wrap.
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    // The second byte already fixed the range, so the remaining bytes need only the 10xxxxxx form.
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// The UTF-8 text with each byte that starts no well-formed sequence
// replaced by U+FFFD.
std::string WellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        // Only the lead byte is replaced and the scan resumes at the next byte; E2 82 41 gives
        // U+FFFD twice (E2 fails on 41, then 82 alone starts nothing) and then A.
        if (length == 0) {
            AppendUtf8(out, kReplacement);
            ++at;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](size_t i) -> char32_t {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        // Little-endian takes the second byte of the pair as the high byte.
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string out;
    out.reserve(bytes.size());
    // An odd last byte is left out here and becomes U+FFFD after the loop.
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(2 * i);
        // A high surrogate followed by a low one makes one code point: D800 DC00 gives 0x10000 +
        // (0 << 10) + 0 = U+10000, and both units are used up.
        if (isHigh(u) && i + 1 < units && isLow(unit(2 * i + 2))) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(2 * i + 2) - 0xDC00));
            ++i;
        } else {
            // A lone surrogate becomes U+FFFD; a unit after a high surrogate that failed the pair
            // test is read again on its own in the next turn.
            AppendUtf8(out, isHigh(u) || isLow(u) ? kReplacement : u);
        }
    }
    if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

// The same scan as WellFormedUtf8, but it stops at the first sequence it rejects; an empty text is
// valid.
bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

DetectedEncoding DetectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return {TextEncoding::Utf8, kUtf8Mark.size()};
    if (bytes.starts_with("\xFF\xFE")) return {TextEncoding::Utf16Le, 2};
    if (bytes.starts_with("\xFE\xFF")) return {TextEncoding::Utf16Be, 2};
    // Pure ASCII reads the same either way; ANSI keeps it the text it was.
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(),
                                         [](char c) { return static_cast<uint8_t>(c) >= 0x80; });
    // Bytes beyond ASCII that fail IsValidUtf8 are read as ANSI as a whole, not as UTF-8 with
    // replacements; empty input gives Ansi with no mark.
    return {beyondAscii && IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi, 0};
}

std::string DecodeText(std::string_view bytes, AnsiCodePage& ansi) {
    const DetectedEncoding detected = DetectTextEncoding(bytes);
    // markLength is 0 without a mark, so the whole input is kept.
    const std::string_view text = bytes.substr(detected.markLength);
    switch (detected.encoding) {
        case TextEncoding::Utf8:
            return WellFormedUtf8(text);
        case TextEncoding::Utf16Le:
            return Utf8FromUtf16(text, false);
        case TextEncoding::Utf16Be:
            return Utf8FromUtf16(text, true);
        case TextEncoding::Ansi:
            break;
    }
    return ansi.ToUtf8(text);
}

}  // namespace tivolane
