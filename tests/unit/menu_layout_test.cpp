#include "menucontrol/layout.h"

#include <gtest/gtest.h>

namespace kivmenu {
namespace {

TEST(MenuLayout, ItemsStackBelowATenPixelMargin) {
    const Rect first = ItemRect(0, 198, 20);
    EXPECT_EQ(first.left, 5);
    EXPECT_EQ(first.top, 10);
    EXPECT_EQ(first.width, 188);
    EXPECT_EQ(first.height, 20);
    EXPECT_EQ(ItemRect(24, 198, 20).top, 490);
    // Any 32-bit ItemHeight or panel width: the place is held at int's ends.
    EXPECT_EQ(ItemRect(30000, 198, 100000).top, INT32_MAX);
    EXPECT_EQ(ItemRect(30000, 198, -100000).top, INT32_MIN);
    EXPECT_EQ(ItemRect(0, INT32_MIN, 20).width, INT32_MIN);
}

TEST(MenuLayout, WindowHeightIsA16BitNumberOfTwips) {
    EXPECT_EQ(WindowHeightTwips(25, 20, 15), int16_t{(20 + 25 * 20) * 15});
    EXPECT_EQ(WindowHeightTwips(108, 20, 15), int16_t{(20 + 108 * 20) * 15});  // 32700
    EXPECT_FALSE(WindowHeightTwips(109, 20, 15));                              // 33000
    EXPECT_FALSE(WindowHeightTwips(1, 32767, 15));
    EXPECT_FALSE(WindowHeightTwips(32768, 32767, 15));  // no wrap-around in the product
    EXPECT_EQ(WindowHeightTwips(1, -2000, 15), int16_t{-29700});
}

TEST(MenuLayout, TitleEndsAtTheMiddleRightOfTheBar) {
    EXPECT_EQ(TitleX(188, 30, 50), 59);    // 109 − 50
    EXPECT_EQ(TitleX(187, 30, 50), 58);    // 108.5 rounds to 108
    EXPECT_EQ(TitleX(188, 30, 150), -41);  // a wide title starts left of the edge
    EXPECT_EQ(TextY(20, 13), 4);           // 3.5 → 4
    EXPECT_EQ(TextY(20, 15), 2);           // 2.5 → 2
}

TEST(MenuLayout, TitleRulesSurroundTheText) {
    constexpr uint32_t kMenu = 0x404040, kOver = 0xFFC0C0;
    RuleInput in{kStyleTitle, kOver, kMenu, 188, 20, 30, 59, 50, 1, 2};
    const std::vector<Line> lines = ItemRules(in);
    ASSERT_EQ(lines.size(), 4u);  // the hover image: no bar
    EXPECT_EQ((std::vector<int>{lines[0].x1, lines[0].x2, lines[0].y1}),
              (std::vector<int>{27, 56, 10}));
    EXPECT_EQ((std::vector<int>{lines[1].x1, lines[1].x2}), (std::vector<int>{112, 185}));
    EXPECT_EQ((std::vector<int>{lines[2].x1, lines[2].y1, static_cast<int>(lines[2].colour)}),
              (std::vector<int>{26, 11, 2}));
    in.background = kMenu;
    in.style = 0;
    const std::vector<Line> bar = ItemRules(in);
    ASSERT_EQ(bar.size(), 2u);  // a normal item on the normal image: the bar only
    EXPECT_EQ((std::vector<int>{bar[0].x1, bar[0].y2, bar[1].x1}), (std::vector<int>{25, 20, 26}));
}

// With MenuColorOver equal to MenuColor the hover image lost the side bar:
// the image it was drawn for decided, not the colour of its surface.
TEST(MenuLayout, TheSideBarFollowsTheSurfaceColourNotTheImage) {
    const struct {
        uint32_t background, menuColor;
        size_t lines;
    } cases[] = {
        {0x404040, 0x404040, 2},    // normal image, or a hover colour equal to MenuColor
        {0xFFC0C0, 0x404040, 0},    // a hover colour of its own
        {0x8000000F, 0xF0F0F0, 0},  // a system colour is not the colour it names
    };
    for (const auto& c : cases) {
        const RuleInput in{0, c.background, c.menuColor, 188, 20, 30, 40, 50, 1, 2};
        EXPECT_EQ(ItemRules(in).size(), c.lines) << std::hex << c.background;
    }
}

TEST(MenuLayout, ShowCentresOnXAndKeepsTheBottomOnScreen) {
    const struct {
        int x, y, w, h, screen;
        int left, top;
    } cases[] = {
        {6000, 3000, 3000, 7800, 15360, 4500, 3000},
        {6000, 12000, 3000, 7800, 15360, 4500, 7560},  // pushed up to end at the bottom
        {19000, 0, 3000, 7800, 15360, 17500, 0},       // right edge not checked
        // Points at the ends of the 32-bit range stay in range.
        {INT32_MIN + 10, 0, 3000, 7800, 15360, INT32_MIN, 0},
        {INT32_MAX, INT32_MAX, 3000, 7800, 15360, INT32_MAX - 1500, 7560},
        {0, INT32_MIN, 3000, INT32_MAX, INT32_MIN + 5, -1500, INT32_MIN},
    };
    for (const auto& c : cases) {
        const Placement p = ShowPlacement(c.x, c.y, c.w, c.h, c.screen);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}

}  // namespace
}  // namespace kivmenu
