// The control's property table: names, dispatch identifiers, saved names,
// kinds and defaults of its twenty properties, and the scalar values the
// per-thread state holds (colours, 16-bit integers, the Boolean). Pictures
// and fonts are objects and live in the Win32 layer; their rows here only
// name them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kivmenu {

enum class Property {
    CheckPicture,
    BorderColor,
    BackColor,
    MenuColor,
    ItemBorderColor,
    MenuColorOver,
    Largeur,
    ItemHeight,
    ItemsFont,
    ItemsTitleFont,
    Vbar,
    VbarLeft,
    VbarColor1,
    VbarColor2,
    MenuItemFontColor,
    MenuTitleFontColor,
    RoundMenu,
    Rounditem,
    TransparenceMenu,
    TransparenceItem,
};
inline constexpr int kPropertyCount = 20;

enum class PropertyKind { Picture, Colour, Int16, Font, Boolean };

struct PropertyInfo {
    Property id;
    std::string_view name;
    int32_t dispid;
    std::string_view savedName;
    PropertyKind kind;
    int32_t defaultValue;  // scalars only; the Boolean True is -1
};

const std::array<PropertyInfo, kPropertyCount>& PropertyTable();
const PropertyInfo& Info(Property property);
// Saved names are matched without regard to case; nullptr when unknown.
const PropertyInfo* FindBySavedName(std::string_view savedName);
const PropertyInfo* FindByDispid(int32_t dispid);

// The scalar values of the state, starting at the table's defaults.
// Largeur, ItemHeight and VbarLeft are held as 32-bit values; the other
// integers as 16-bit ones; the Boolean as -1 or 0.
class PropertyValues {
  public:
    PropertyValues();
    void Store(Property property, int32_t value);
    int32_t Stored(Property property) const { return values_[static_cast<int>(property)]; }
    // What the read accessor returns: ItemHeight and VbarLeft narrowed to 16 bits.
    int32_t Read(Property property) const;
    uint32_t ColourOf(Property property) const { return static_cast<uint32_t>(Stored(property)); }

  private:
    std::array<int32_t, kPropertyCount> values_{};
};

// An opacity or blend weight as a byte; nothing when outside 0 to 255 (the
// caller reports an overflow).
std::optional<uint8_t> ToByte(int32_t value);

}  // namespace kivmenu
