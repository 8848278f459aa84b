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

// The player's menu (Largeur 200, ItemHeight 20, five items) on screens of
// 100, 125, 150, 175 and 200 %: every row 20 × s pixels, rows meeting with no
// gap, the panel inside a frame of s pixels.
TEST(MenuLayout, RowsAndEdgesAtDisplayScales) {
    const struct {
        int quarters;
        int windowWidth, windowHeight;
        Rect panel;
        Rect item2;  // on the panel
        int row;
    } cases[] = {
        {4, 200, 120, {1, 1, 198, 118}, {5, 50, 188, 20}, 20},
        {5, 250, 150, {1, 1, 248, 148}, {7, 63, 235, 25}, 25},
        {6, 300, 180, {2, 2, 297, 177}, {7, 75, 282, 30}, 30},
        {7, 350, 210, {2, 2, 346, 206}, {9, 87, 329, 35}, 35},
        {8, 400, 240, {2, 2, 396, 236}, {10, 100, 376, 40}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quarters);
        const DisplayScale scale = DisplayScale::FromQuarters(c.quarters);
        const SurfaceScale window(scale, 0, 0);
        EXPECT_EQ(window.X(200), c.windowWidth);
        EXPECT_EQ(window.Y(20 + 5 * 20), c.windowHeight);
        const Rect panelDesign = PanelRect(200, 120);
        const Rect panel = window.ToScreen(panelDesign);
        EXPECT_EQ((std::vector<int>{panel.left, panel.top, panel.width, panel.height}),
                  (std::vector<int>{c.panel.left, c.panel.top, c.panel.width, c.panel.height}));
        const SurfaceScale onPanel = window.Child(panelDesign);
        const Rect item2 = onPanel.ToScreen(ItemRect(2, panelDesign.width, 20));
        EXPECT_EQ((std::vector<int>{item2.left, item2.top, item2.width, item2.height}),
                  (std::vector<int>{c.item2.left, c.item2.top, c.item2.width, c.item2.height}));
        for (int i = 0; i < 5; ++i) {
            const Rect row = onPanel.ToScreen(ItemRect(i, panelDesign.width, 20));
            const Rect next = onPanel.ToScreen(ItemRect(i + 1, panelDesign.width, 20));
            EXPECT_EQ(row.height, c.row) << i;
            EXPECT_EQ(row.top + row.height, next.top) << i;
        }
    }
}

// Scaling each surface's own coordinates on its own (the item's left and the
// bar's place on the item separately) put the bar one pixel off the panel's
// at 125 %: every surface scales from the window's origin.
TEST(MenuLayout, TheSideBarOnAnItemStaysInLineWithThePanelsAtQuarterSteps) {
    for (int quarters = 4; quarters <= 12; ++quarters) {
        const SurfaceScale panel(DisplayScale::FromQuarters(quarters), 1, 1);
        const Rect place = ItemRect(3, 198, 20);
        const SurfaceScale item = panel.Child(place);
        const int itemLeft = panel.ToScreen(place).left;
        for (const int vbarLeft : {30, 31, 37}) {
            EXPECT_EQ(item.X(vbarLeft - place.left) + itemLeft, panel.X(vbarLeft)) << quarters;
            EXPECT_EQ(item.X(vbarLeft - place.left + 1) + itemLeft, panel.X(vbarLeft + 1))
                << quarters;
        }
    }
}

// The pointer is on an item from its design pixel 0 to its design width and
// height, both ends counted, whatever the scale; screen pixels past the
// item's last design pixel belong to the pixel after it.
TEST(MenuLayout, PointerOnAnItemIsTestedInDesignPixels) {
    const struct {
        int quarters;
        int x, y;
        bool on;
    } cases[] = {
        {4, 0, 0, true},    {4, 188, 20, true},  {4, 189, 10, false}, {4, -1, 10, false},
        {8, 377, 41, true}, {8, 378, 10, false}, {8, 10, 42, false},  {8, 0, -1, false},
        {6, 282, 30, true}, {6, 284, 10, false}, {6, -1, 0, false},   {6, 10, 32, false},
    };
    for (const auto& c : cases) {
        const SurfaceScale item(DisplayScale::FromQuarters(c.quarters), 6, 51);
        EXPECT_EQ(PointerOnItem(item, 188, 20, c.x, c.y), c.on)
            << c.quarters << " " << c.x << "," << c.y;
    }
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
