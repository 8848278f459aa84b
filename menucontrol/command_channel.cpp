/*
 * Parses the menu window's text commands. The first three characters choose Click or Leave, and
 * the rest is read as a 16-bit whole number with the spaces around it trimmed. Any malformed
 * argument gives 0.
 */
#include "menucontrol/command_channel.h"

#include <charconv>

namespace kivmenu {

namespace {

int16_t ArgumentValue(std::string_view argument) {
    const auto notSpace = argument.find_first_not_of(' ');
    if (notSpace == std::string_view::npos) return 0;
    // Only spaces are trimmed, not tabs: "  +12 " becomes "+12".
    argument = argument.substr(notSpace, argument.find_last_not_of(' ') - notSpace + 1);
    if (!argument.empty() && argument.front() == '+') {
        argument.remove_prefix(1);
        // from_chars takes no leading '+', so it is removed here; "+-3" would then read as -3, so
        // it gives 0.
        if (!argument.empty() && argument.front() == '-') return 0;  // a sign after a sign
    }
    int16_t value = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), value);
    // Out of range ("40000"), trailing text ("12a") or a bare "+" all give 0.
    if (error != std::errc() || end != argument.data() + argument.size()) return 0;
    return value;
}

}  // namespace

MenuCommand ParseMenuCommand(std::string_view text) {
    // Commands shorter than three characters are ignored; "cli" alone is a Click with index 0.
    if (text.size() < 3) return {};
    const std::string_view command = text.substr(0, 3);
    const int16_t index = ArgumentValue(text.substr(3));
    if (command == "cli") return {CommandKind::Click, index};
    if (command == "out") return {CommandKind::Leave, index};
    return {};
}

}  // namespace kivmenu
