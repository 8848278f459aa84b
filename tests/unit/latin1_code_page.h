// A fake of the system's ANSI code page for unit tests: Latin-1, where byte
// n is the character U+00n, so every character up to U+00FF fits and none
// beyond it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/core/text_encoding.h"

namespace tivolane {

class Latin1CodePage final : public AnsiCodePage {
  public:
    std::string ToUtf8(std::string_view ansi) override {
        std::string text;
        for (const char c : ansi) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                text += c;
            } else {
                text += static_cast<char>(0xC0 | byte >> 6);
                text += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return text;
    }
    std::optional<std::string> FromUtf8(std::string_view utf8) override {
        std::string bytes;
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if (byte < 0x80) {
                bytes += utf8[i];
            } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
                bytes += static_cast<char>((byte & 0x03) << 6 | (utf8[++i] & 0x3F));
            } else {
                return std::nullopt;
            }
        }
        return bytes;
    }
};

}  // namespace tivolane
