// Text at the Win32 boundary: the program keeps UTF-8 in std::string and
// calls the wide APIs with UTF-16; the system's ANSI code page for the text
// files that are written in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/core/text_encoding.h"

namespace tivolane::ui {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The system's ANSI code page (CP_ACP); a character is in it only when it
// converts exactly, without the system's best-fit look-alikes.
class SystemAnsiCodePage final : public AnsiCodePage {
  public:
    std::string ToUtf8(std::string_view ansi) override;
    std::optional<std::string> FromUtf8(std::string_view utf8) override;
};

}  // namespace tivolane::ui
