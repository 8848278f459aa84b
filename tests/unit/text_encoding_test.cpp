/*
 * Checks how raw bytes become UTF-8 text. A byte-order mark decides the encoding; without one,
 * bytes that are valid UTF-8 are kept as UTF-8, and anything else goes byte by byte through an
 * ANSI code page. DetectTextEncoding reports which encoding was chosen, and DecodeText returns the
 * UTF-8 result, using the Latin1CodePage test page for ANSI. IsValidUtf8 is checked on its own,
 * around the limits of each sequence length.
 */
#include "player/core/text_encoding.h"

#include <gtest/gtest.h>

#include "tests/unit/latin1_code_page.h"

namespace tivolane {
namespace {

// "Été 🎵" in each form.
const std::string kUtf8 = "\xC3\x89t\xC3\xA9 \xF0\x9F\x8E\xB5";
// The UTF-16 forms hold zero bytes, so they are built with an explicit length; otherwise the
// literal would end at the first zero. The length is 12: four single code units of 2 bytes each,
// plus 4 bytes for the surrogate pair of the last character.
const std::string kUtf16Le = std::string("\xC9\0t\0\xE9\0 \0\x3C\xD8\xB5\xDF", 12);
const std::string kUtf16Be = std::string("\0\xC9\0t\0\xE9\0 \xD8\x3C\xDF\xB5", 12);
// This sequence is expected wherever a marked encoding holds bytes that are not text. Decoding
// keeps the encoding the mark names rather than falling back to ANSI.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(DecodeText, ByMarkElseValidUtf8ElseAnsi) {
    // Each row gives the raw bytes, the encoding detection must report, and the exact UTF-8 that
    // decoding must return. The same row checks both functions, so they cannot disagree on a case.
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kUtf8, TextEncoding::Utf8, kUtf8},
        {"UTF-8 without a mark", kUtf8, TextEncoding::Utf8, kUtf8},
        {"UTF-16 LE with its mark", "\xFF\xFE" + kUtf16Le, TextEncoding::Utf16Le, kUtf8},
        {"UTF-16 BE with its mark", "\xFE\xFF" + kUtf16Be, TextEncoding::Utf16Be, kUtf8},
        // Without a mark UTF-16 is not guessed: its bytes are taken as ANSI.
        {"UTF-16 LE without a mark", std::string("a\0", 2), TextEncoding::Ansi,
         std::string("a\0", 2)},
        {"ANSI", "\xC9t\xE9", TextEncoding::Ansi, kUtf8.substr(0, 5)},
        {"ASCII", "C:\\a.mp3\r\n", TextEncoding::Ansi, "C:\\a.mp3\r\n"},
        {"nothing", "", TextEncoding::Ansi, ""},
        {"a mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8, ""},
        // Invalid UTF-8 anywhere makes the whole text ANSI.
        {"valid UTF-8 then a stray byte", "\xC3\xA9\xE9", TextEncoding::Ansi,
         "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"a cut sequence", "a\xC3", TextEncoding::Ansi, "a\xC3\x83"},
        {"an overlong form", "\xC0\xAF", TextEncoding::Ansi, "\xC3\x80\xC2\xAF"},
        {"a surrogate", "\xED\xA0\x80", TextEncoding::Ansi, "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Ansi,
         "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        // What a mark names is kept; what is not text in it is replaced.
        {"a stray byte after a UTF-8 mark",
         "\xEF\xBB\xBF"
         "a\xFF"
         "b",
         TextEncoding::Utf8, "a" + kReplacement + "b"},
        {"a lone surrogate in UTF-16",
         std::string("\xFF\xFE\x3C\xD8"
                     "a\0",
                     6),
         TextEncoding::Utf16Le, kReplacement + "a"},
        {"a low surrogate first", std::string("\xFE\xFF\xDF\xB5\0a", 6), TextEncoding::Utf16Be,
         kReplacement + "a"},
        {"an odd last byte of UTF-16",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         TextEncoding::Utf16Le, "a" + kReplacement},
    };
    // With this code page each input byte becomes exactly one character. For example, in "a cut
    // sequence" the 'a' stays one byte and the lone lead byte becomes a two-byte character, so 2
    // bytes in give 3 bytes out.
    Latin1CodePage ansi;
    for (const auto& c : cases) {
        // Detection is checked separately from decoding. A row whose text happens to match could
        // still report the wrong encoding.
        EXPECT_EQ(DetectTextEncoding(c.bytes).encoding, c.encoding) << c.what;
        EXPECT_EQ(DecodeText(c.bytes, ansi), c.text) << c.what;
    }
}

TEST(IsValidUtf8, TheEdgesOfEachSequenceLength) {
    // Each entry pairs bytes with whether IsValidUtf8 accepts them. Neighbouring rows sit on
    // either side of one limit of a sequence length, so a bound moved by one fails one of the
    // pair.
    const std::pair<const char*, bool> cases[] = {
        {"\x7F", true},
        {"\xC2\x80", true},
        {"\xC1\xBF", false},
        {"\xDF\xBF", true},
        {"\xE0\xA0\x80", true},
        {"\xE0\x9F\xBF", false},
        {"\xED\x9F\xBF", true},
        {"\xED\xA0\x80", false},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80", true},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
        {"\xE2\x82", false},
        {"\xE2\x28\xA1", false},
    };
    for (const auto& [text, valid] : cases) {
        // PrintToString shows the bytes escaped in a failure message, since most of these inputs
        // are not printable.
        EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace tivolane
