// Text files that other programs write, read as the program's UTF-8 text.
// A text is decoded by its byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE);
// without one, bytes that are valid UTF-8 and hold at least one character
// beyond ASCII are UTF-8, and anything else is in the system's ANSI code
// page, which the Win32 side answers through AnsiCodePage. Pure text work:
// nothing here reads or writes a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tivolane {

// The system's ANSI code page (the "A" form of the Win32 calls).
class AnsiCodePage {
  public:
    virtual ~AnsiCodePage() = default;
    // The UTF-8 text of bytes in the code page.
    virtual std::string ToUtf8(std::string_view ansi) = 0;
    // The bytes of a UTF-8 text in the code page; nothing when a character
    // has no exact place there (it would be written as "?" or a look-alike).
    virtual std::optional<std::string> FromUtf8(std::string_view utf8) = 0;
};

enum class TextEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::Ansi;
    size_t markLength = 0;  // bytes of the byte-order mark, 0 when there is none
};

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How these bytes are to be read (the rule above).
DetectedEncoding DetectTextEncoding(std::string_view bytes);

// The bytes as UTF-8 text, without their mark. What is not text in the
// encoding a mark names (a stray byte after a UTF-8 mark, a lone half of a
// UTF-16 surrogate pair, a last odd byte of UTF-16) becomes U+FFFD.
std::string DecodeText(std::string_view bytes, AnsiCodePage& ansi);

// True when the text is well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace tivolane
