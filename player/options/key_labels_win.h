// The options window's seven control-key labels (Label1(0) to Label1(6)):
// each a bordered box with its caption, white or highlighted under the
// pointer, in italics while its key is being chosen, greyed and deaf while
// another one is. The caption is also the box window's text, so tools can
// read it. A left press and its release on an enabled label are reported.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "player/language/key_names.h"
#include "player/ui/surface_win.h"

namespace tivolane {

// How a caption is drawn: from (left, top) inside the label's one-pixel
// border, in this face and size, upright or in italics. The longest prefix
// with the longest key name ("Recherche   : Bouton milieu") fills the label
// in it, in italics too; a face of fixed width, or the window's own 8.25
// points in italics, would cut the last letters.
struct KeyLabelFont {
    const wchar_t* name;
    double points;
    int left;
    int top;
};
inline constexpr KeyLabelFont kKeyLabelFont{L"Arial", 7.5, 2, 1};

class KeyLabels {
  public:
    // Children of `parent` at x and at each slot's place down (design
    // pixels), drawn at `scale`.
    KeyLabels(HWND parent, int x, DisplayScale scale = {});
    KeyLabels(const KeyLabels&) = delete;
    KeyLabels& operator=(const KeyLabels&) = delete;

    void SetCaption(int slot, const std::string& caption);
    // Italic (being chosen) or upright.
    void SetChoosing(int slot, bool choosing);
    // Every label but `except` enabled or not (-1: all of them).
    void SetEnabled(bool enabled, int except = -1);
    // `slot` highlighted and the others white; -1: all white.
    void Highlight(int slot);
    HWND Window(int slot) const;

    std::function<void(int slot)> onPress;    // left button down
    std::function<void(int slot)> onRelease;  // left button up
    std::function<void(int slot)> onPointer;  // the pointer moves over it

  private:
    struct Label {
        Label(HWND parent, DisplayScale scale) : picture(parent, true, scale) {}
        ui::PictureControl picture;
        std::wstring caption;
        bool choosing = false;
        bool enabled = true;
        bool highlighted = false;
    };
    void Draw(Label& label);
    void SurfaceEvents(int slot);

    std::array<std::unique_ptr<Label>, kKeySlotCount> labels_;
};

}  // namespace tivolane
