// The menu window's command channel, against a plain reading of its rule:
// "cli" or "out" and a whole number within 16 bits (spaces around it, one
// sign) as the index; anything else is ignored or gives index 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "menucontrol/command_channel.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

int ExpectedIndex(std::string_view argument) {
    while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
    while (!argument.empty() && argument.back() == ' ') argument.remove_suffix(1);
    bool negative = false;
    if (!argument.empty() && (argument.front() == '+' || argument.front() == '-')) {
        negative = argument.front() == '-';
        argument.remove_prefix(1);
    }
    if (argument.empty()) return 0;
    int64_t value = 0;
    for (const char c : argument) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        if (value > 32768) return 0;
    }
    if (negative) value = -value;
    return value < -32768 || value > 32767 ? 0 : static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kivmenu::MenuCommand command = kivmenu::ParseMenuCommand(text);
    const std::string_view name = text.substr(0, 3);
    if (name == "cli" || name == "out") {
        FUZZ_CHECK(command.kind ==
                   (name == "cli" ? kivmenu::CommandKind::Click : kivmenu::CommandKind::Leave));
        FUZZ_CHECK(command.index == ExpectedIndex(text.substr(3)));
    } else {
        FUZZ_CHECK(command.kind == kivmenu::CommandKind::Ignored && command.index == 0);
    }
    return 0;
}
