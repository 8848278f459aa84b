// The menu's items: appended one by one, emptied by Reset, never removed one
// at a time. LastIndex is -1 when the menu is empty. An item's picture is a
// shared reference to the host's object, read again at every redraw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menucontrol/pixels.h"

namespace kivmenu {

// A picture as the drawing sees it: its pixels now, or nothing when it has
// no image.
class PictureSource {
  public:
    virtual ~PictureSource() = default;
    virtual std::optional<PixelBlock> Pixels() const = 0;
};

struct MenuItem {
    std::wstring caption;
    bool isChecked = false;
    int16_t retour = 0;
    std::shared_ptr<const PictureSource> pict;  // empty: no picture
    int16_t style = 0;
    std::vector<uint8_t> normalBits;
    std::vector<uint8_t> hoverBits;
};

class ItemStore {
  public:
    // Appends an item at LastIndex + 1; false (nothing changed) when LastIndex
    // is already 32767.
    bool Add(MenuItem item);
    void Reset() { lastIndex_ = -1; }
    int16_t LastIndex() const { return lastIndex_; }
    int Count() const { return lastIndex_ + 1; }
    MenuItem& At(int index) { return items_.at(static_cast<size_t>(index)); }
    const MenuItem& At(int index) const { return items_.at(static_cast<size_t>(index)); }

  private:
    std::vector<MenuItem> items_;
    int16_t lastIndex_ = -1;
};

}  // namespace kivmenu
