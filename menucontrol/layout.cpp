/*
 * Works out the menu's geometry in 64-bit arithmetic and then narrows the results. Rectangles and
 * placements are held to int's range, and the window height is checked against int16_t. Title and
 * text offsets go through RoundHalfEven. ItemRules and PanelBar turn the side-bar settings into
 * lists of lines for the caller to draw.
 */
#include "menucontrol/layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kivmenu {
namespace {

// A script may set any 32-bit value: places are worked out wide, then held to int.
int Held(int64_t value) {
    // Out-of-range values are pinned to the nearest end of int, e.g. 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

Rect PanelRect(int windowWidth, int windowHeight) {
    // The frame takes 1 pixel on each side, e.g. a 412 × 364 window gives a 410 × 362 panel at (1,
    // 1).
    return {1, 1, Held(int64_t{windowWidth} - 2), Held(int64_t{windowHeight} - 2)};
}

Rect ItemRect(int index, int panelWidth, int itemHeight) {
    // Items stack with no gap, e.g. index 3 with height 20 gives top 10 + 60 = 70 and a width of
    // panelWidth - 10.
    return {kItemLeft, Held(kFirstItemTop + int64_t{index} * itemHeight),
            Held(int64_t{panelWidth} - 2 * kItemLeft), itemHeight};
}

std::optional<int16_t> WindowHeightTwips(int itemCount, int itemHeight, int twipsPerPixel) {
    // There is a kFirstItemTop margin above and below the items, e.g. 5 items of 20 give 20 + 100
    // = 120 pixels, or 1800 twips at 15 per pixel.
    const int64_t pixels = 2 * kFirstItemTop + int64_t{itemCount} * itemHeight;
    const int64_t twips = pixels * twipsPerPixel;
    if (twips > std::numeric_limits<int16_t>::max() || twips < std::numeric_limits<int16_t>::min())
        return std::nullopt;
    return static_cast<int16_t>(twips);
}

int TitleX(int surfaceWidth, int vbarLeft, int textWidth) {
    // The whole text width is taken off, not half of it.
    return RoundHalfEven((surfaceWidth + vbarLeft) / 2.0 - textWidth);
}

int TextY(int surfaceHeight, int textHeight) {
    // e.g. height 25 and text 16 give 12.5 - 8 = 4.5 before rounding.
    return RoundHalfEven(surfaceHeight / 2.0 - textHeight / 2.0);
}

bool PointerOnItem(const SurfaceScale& item, int width, int height, int x, int y) {
    const int designX = item.DesignX(x);
    const int designY = item.DesignY(y);
    // The screen point is first mapped into the item's design pixels, so the edges hold at any
    // scale.
    return designX >= 0 && designY >= 0 && designX <= width && designY <= height;
}

std::vector<Line> ItemRules(const RuleInput& in) {
    std::vector<Line> lines;
    // Items start kItemLeft into the panel, so the bar's panel x is moved into item coordinates,
    // e.g. 20 becomes 15.
    const int b = in.vbarLeft - kItemLeft;
    // The stored values are compared, not the resolved colours.
    if (in.background == in.menuColor) {
        lines.push_back({b, 0, b, in.surfaceHeight, in.colour1});
        lines.push_back({b + 1, 0, b + 1, in.surfaceHeight, in.colour2});
    }
    // Rules sit on rows m and m + 1 and stop 3 pixels short of the item's right edge.
    const int m = RoundHalfEven(in.surfaceHeight / 2.0);
    const int right = in.surfaceWidth - 3;
    if (in.style == kStyleTitle) {
        // A 3-pixel gap is left on each side of the title text.
        const int before = in.textX - 3;
        const int after = in.textX + in.textWidth + 3;
        lines.push_back({b + 2, m, before, m, in.colour1});
        lines.push_back({after, m, right, m, in.colour1});
        lines.push_back({b + 1, m + 1, before, m + 1, in.colour2});
        lines.push_back({after, m + 1, right, m + 1, in.colour2});
    } else if (in.style == kStyleSeparator) {
        lines.push_back({b + 2, m, right, m, in.colour1});
        lines.push_back({b + 1, m + 1, right, m + 1, in.colour2});
    }
    return lines;
}

std::vector<Line> PanelBar(int vbarLeft, int panelHeight, Colour colour1, Colour colour2) {
    // Two adjacent columns, inset 5 pixels from the panel's top and bottom.
    return {{vbarLeft, 5, vbarLeft, panelHeight - 5, colour1},
            {vbarLeft + 1, 5, vbarLeft + 1, panelHeight - 5, colour2}};
}

Placement ShowPlacement(int x, int y, int windowWidth, int windowHeight, int screenHeight) {
    // This is the lowest top that keeps the whole window above the screen's bottom, e.g. 11520 -
    // 1800 = 9720, so y = 10000 becomes 9720 and y = 500 stays.
    const int64_t lowest = int64_t{screenHeight} - windowHeight;
    const int64_t top = lowest < y ? lowest : y;
    return {Held(int64_t{x} - windowWidth / 2), Held(top)};
}

}  // namespace kivmenu
