// The geometry of the menu window in design pixels (96 dpi) and twips: where
// each item sits on the panel, how tall the window grows (a 16-bit number of
// twips), where a title's text goes, the rules drawn on an item, whether the
// pointer is on an item, and where Show puts the window. Pure arithmetic; the
// Win32 layer scales the results to the screen (menucontrol/surface_scale.h)
// and applies them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "menucontrol/pixels.h"
#include "menucontrol/surface_scale.h"

namespace kivmenu {

inline constexpr int kItemLeft = 5;
inline constexpr int kFirstItemTop = 10;
// Item styles; any other value is a normal item.
inline constexpr int kStyleTitle = 1;
inline constexpr int kStyleSeparator = 2;
// The window's size as created: 6180 × 5460 twips.
inline constexpr int kDesignWidthTwips = 6180;
inline constexpr int kDesignHeightTwips = 5460;
// Twips per design pixel: the window's sizes in twips count these, whatever
// the screen's scale.
inline constexpr int kDesignTwipsPerPixel = 15;

// The panel inside the window's 1-pixel frame.
Rect PanelRect(int windowWidth, int windowHeight);

// Item i on a panel of the given width; a place past int's range is held at its end.
Rect ItemRect(int index, int panelWidth, int itemHeight);

// The window height in twips for that many items; nothing on a 16-bit
// overflow.
std::optional<int16_t> WindowHeightTwips(int itemCount, int itemHeight, int twipsPerPixel);

// Where a title's text starts: it ends at the middle of the area right of the bar.
int TitleX(int surfaceWidth, int vbarLeft, int textWidth);
int TextY(int surfaceHeight, int textHeight);

// Whether the pointer at screen pixel (x, y) of an item surface (its
// mapping `item`, its design size width × height) is on the item: its
// design point is within 0 to width and 0 to height, both ends counted.
bool PointerOnItem(const SurfaceScale& item, int width, int height, int x, int y);

struct Line {
    int x1, y1, x2, y2;
    Colour colour;
};

struct RuleInput {
    int style = 0;
    // The item surface's background colour and MenuColor, as stored: the side
    // bar continues on the item only when they are the same colour.
    uint32_t background = 0;
    uint32_t menuColor = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int vbarLeft = 0;
    int textX = 0;
    int textWidth = 0;
    Colour colour1 = 0;
    Colour colour2 = 0;
};

// The lines drawn on an item when the side bar is on, in drawing order.
std::vector<Line> ItemRules(const RuleInput& in);

// The two lines of the side bar on a panel of that height.
std::vector<Line> PanelBar(int vbarLeft, int panelHeight, Colour colour1, Colour colour2);

struct Placement {
    int left;
    int top;
};

// Show(x, y): x is the menu's horizontal centre, y its top, pushed up so the
// menu ends at the screen's bottom. All in twips.
Placement ShowPlacement(int x, int y, int windowWidth, int windowHeight, int screenHeight);

}  // namespace kivmenu
