/*
 * Checks that a menu command text splits into a kind, chosen by a case-sensitive prefix, and a
 * 16-bit index read from the rest. The table shows that an index that is missing, not numeric,
 * followed by letters, doubly signed or beyond 16 bits reads as 0. Surrounding spaces and one
 * leading sign are accepted, and text without a known prefix is Ignored.
 */
#include "menucontrol/command_channel.h"

#include <gtest/gtest.h>

namespace kivmenu {
namespace {

TEST(MenuCommandChannel, ParsesCommandAndIndex) {
    const struct {
        const char* text;
        CommandKind kind;
        int16_t index;
    } cases[] = {
        {"cli12", CommandKind::Click, 12},
        {"out7", CommandKind::Leave, 7},
        {"cli0", CommandKind::Click, 0},
        {"cli-3", CommandKind::Click, -3},
        {"cli+3", CommandKind::Click, 3},
        {"cli+-3", CommandKind::Click, 0},  // a sign after a sign is no number
        {"cli-+3", CommandKind::Click, 0},
        {"cli 42 ", CommandKind::Click, 42},
        {"cli", CommandKind::Click, 0},     // no argument
        {"cliabc", CommandKind::Click, 0},  // not numeric
        {"cli12x", CommandKind::Click, 0},
        {"cli99999", CommandKind::Click, 0},  // beyond 16 bits
        {"cli32767", CommandKind::Click, 32767},
        {"CLI12", CommandKind::Ignored, 0},  // commands are case-sensitive
        {"Text1", CommandKind::Ignored, 0},  // the box's initial text
        {"cl", CommandKind::Ignored, 0},
        {"", CommandKind::Ignored, 0},
    };
    for (const auto& c : cases) {
        const MenuCommand command = ParseMenuCommand(c.text);
        EXPECT_EQ(command.kind, c.kind) << c.text;
        EXPECT_EQ(command.index, c.index) << c.text;
    }
}

}  // namespace
}  // namespace kivmenu
