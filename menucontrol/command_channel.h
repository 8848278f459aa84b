// The text commands the menu window sends to the control: "cli" followed by
// an item's Retour when it is clicked, "out" followed by it when the pointer
// leaves it. Anything else is ignored.
#pragma once

#include <cstdint>
#include <string_view>

namespace kivmenu {

enum class CommandKind { Click, Leave, Ignored };

struct MenuCommand {
    CommandKind kind = CommandKind::Ignored;
    int16_t index = 0;
};

// The first three characters name the command; the rest is its argument,
// whose value is Index when it is a whole number within 16 bits (spaces
// around it allowed), else 0.
MenuCommand ParseMenuCommand(std::string_view text);

}  // namespace kivmenu
