/*
 * Draws the options window's key labels as small picture windows. Each label is a one-pixel black
 * frame around a white or highlighted fill, with its caption printed on top. The caption is grey
 * when the label is disabled, and the choosing flag is passed to the font. Left-button presses and
 * releases reach onPress and onRelease only while the label is enabled, and pointer moves always
 * reach onPointer. Each setter changes one flag and redraws only the labels it affects.
 */
#include "player/options/key_labels_win.h"

#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// Sizes are in twips at 15 per pixel, so a label is 137 x 15 pixels.
constexpr int kWidth = 2055 / 15;
constexpr int kHeight = 225 / 15;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kHighlight = 0x00C0E0FF;
constexpr COLORREF kBorder = 0x00000000;
constexpr COLORREF kText = 0x00000000;
constexpr COLORREF kGreyText = 0x00808080;

// A caption is shown up to its first NUL, as a label shows it (the key of
// code 0 is named by that character).
std::wstring Shown(const std::wstring& caption) { return caption.substr(0, caption.find(L'\0')); }

}  // namespace

KeyLabels::KeyLabels(HWND parent, int x, DisplayScale scale) {
    for (int slot = 0; slot < kKeySlotCount; ++slot) {
        auto& label = labels_[static_cast<size_t>(slot)];
        label = std::make_unique<Label>(parent, scale);
        label->picture.surface.Resize(kWidth, kHeight);
        // The slot's vertical place is also converted from twips to pixels.
        label->picture.window.Place(x, kKeySlots[static_cast<size_t>(slot)].yTwips / 15);
        SurfaceEvents(slot);
        Draw(*label);
    }
}

void KeyLabels::SurfaceEvents(int slot) {
    ui::SurfaceWindow& window = labels_[static_cast<size_t>(slot)]->picture.window;
    window.onMouseDown = [this, slot](int button, int, int) {
        // Button 1 is the left button; any other button is ignored.
        if (button == 1 && labels_[static_cast<size_t>(slot)]->enabled && onPress) onPress(slot);
    };
    window.onMouseUp = [this, slot](int button, int, int) {
        if (button == 1 && labels_[static_cast<size_t>(slot)]->enabled && onRelease)
            onRelease(slot);
    };
    window.onMouseMove = [this, slot](int, int, int) {
        // Pointer moves are reported even while the label is disabled.
        if (onPointer) onPointer(slot);
    };
}

void KeyLabels::Draw(Label& label) {
    ui::Surface& surface = label.picture.surface;
    // The whole label is filled with the border colour, and a fill 2 pixels smaller (135 x 13) is
    // then laid at 1,1, which leaves a one-pixel frame.
    surface.ShowBlock(PixelBlock::Filled(kWidth, kHeight, kBorder));
    const PixelBlock inside =
        PixelBlock::Filled(kWidth - 2, kHeight - 2, label.highlighted ? kHighlight : kWhite);
    if (surface.Bits())
        CopyPixels(inside, 0, 0, inside.width, inside.height, surface.Bits(), surface.Width(),
                   surface.Height(), 1, 1);
    surface.SetFont(kKeyLabelFont.name, kKeyLabelFont.points, label.choosing);
    surface.PrintText(kKeyLabelFont.left, kKeyLabelFont.top, Shown(label.caption),
                      label.enabled ? kText : kGreyText);
    label.picture.window.Present();
}

void KeyLabels::SetCaption(int slot, const std::string& caption) {
    if (slot < 0 || slot >= kKeySlotCount) return;
    Label& label = *labels_[static_cast<size_t>(slot)];
    label.caption = ui::Widen(caption);
    // The window text is cut at the first NUL, the same way the drawn caption is.
    SetWindowTextW(label.picture.window.Hwnd(), Shown(label.caption).c_str());
    Draw(label);
}

void KeyLabels::SetChoosing(int slot, bool choosing) {
    if (slot < 0 || slot >= kKeySlotCount) return;
    labels_[static_cast<size_t>(slot)]->choosing = choosing;
    Draw(*labels_[static_cast<size_t>(slot)]);
}

void KeyLabels::SetEnabled(bool enabled, int except) {
    for (int slot = 0; slot < kKeySlotCount; ++slot) {
        Label& label = *labels_[static_cast<size_t>(slot)];
        // The excepted slot keeps its state, and labels already in the requested state are not
        // redrawn.
        if (slot == except || label.enabled == enabled) continue;
        label.enabled = enabled;
        Draw(label);
    }
}

void KeyLabels::Highlight(int slot) {
    for (int i = 0; i < kKeySlotCount; ++i) {
        Label& label = *labels_[static_cast<size_t>(i)];
        // A slot outside the range clears every highlight; only labels whose highlight changes are
        // redrawn.
        if (label.highlighted == (i == slot)) continue;
        label.highlighted = i == slot;
        Draw(label);
    }
}

HWND KeyLabels::Window(int slot) const {
    // Returns null for a slot outside 0 to kKeySlotCount - 1.
    if (slot < 0 || slot >= kKeySlotCount) return nullptr;
    return labels_[static_cast<size_t>(slot)]->picture.window.Hwnd();
}

}  // namespace tivolane
