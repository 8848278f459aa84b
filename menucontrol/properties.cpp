/*
 * Holds one row per property (its names, dispatch identifier, kind and default), looks rows up by
 * enumerator, by saved name or by dispatch identifier, and keeps the scalar values. PropertyValues
 * starts from the table's defaults, and Store normalises each value by kind before it is kept.
 * Read narrows two of the integers again on the way out, so a stored value and a read value can
 * differ. ToByte is the range check applied to opacity and blend values before they are used as
 * bytes.
 */
#include "menucontrol/properties.h"

#include "common/text_case.h"

namespace kivmenu {

namespace {

using K = PropertyKind;
using P = Property;

// Info and the PropertyValues constructor index this array by the enumerator's integer value, so
// rows must stay in the order of Property. Here each row's id equals its position. Rounditem is
// saved as "RoundItem", which differs only in case and still matches through FindBySavedName.
constexpr std::array<PropertyInfo, kPropertyCount> kTable{{
    {P::CheckPicture, "CheckPicture", 0x68030013, "CheckPicture", K::Picture, 0},
    {P::BorderColor, "BorderColor", 0x68030012, "BorderColor", K::Colour, 0x00E0E0E0},
    {P::BackColor, "BackColor", 0x68030011, "BackColor", K::Colour, 0x00404040},
    {P::MenuColor, "MenuColor", 0x68030010, "MenuColor", K::Colour, 0x00404040},
    {P::ItemBorderColor, "ItemBorderColor", 0x6803000F, "ItemBorderColor", K::Colour,
     static_cast<int32_t>(0x8000000Fu)},
    {P::MenuColorOver, "MenuColorOver", 0x6803000E, "MenuColorOver", K::Colour, 0x00FFC0C0},
    {P::Largeur, "Largeur", 0x6803000D, "Largeur", K::Int16, 200},
    {P::ItemHeight, "ItemHeight", 0x6803000C, "ItemHeight", K::Int16, 40},
    {P::ItemsFont, "ItemsFont", 0x6803000B, "ItemsFont", K::Font, 0},
    {P::ItemsTitleFont, "ItemsTitleFont", 0x6803000A, "ItemsTitleFont", K::Font, 0},
    {P::Vbar, "Vbar", 0x68030009, "Vbar", K::Boolean, -1},
    {P::VbarLeft, "VbarLeft", 0x68030008, "VbarLeft", K::Int16, 30},
    {P::VbarColor1, "VbarColor1", 0x68030007, "VbarColor1", K::Colour, 0x00808080},
    {P::VbarColor2, "VbarColor2", 0x68030006, "VbarColor2", K::Colour, 0x00202020},
    {P::MenuItemFontColor, "MenuItemFontColor", 0x68030005, "MenuItemFontColor", K::Colour,
     0x00FFFFFF},
    {P::MenuTitleFontColor, "MenuTitleFontColor", 0x68030004, "MenuTitleFontColor", K::Colour,
     0x00C0C0C0},
    {P::RoundMenu, "RoundMenu", 0x68030003, "RoundMenu", K::Int16, 10},
    {P::Rounditem, "Rounditem", 0x68030002, "RoundItem", K::Int16, 10},
    {P::TransparenceMenu, "TransparenceMenu", 0x68030001, "TransparenceMenu", K::Int16, 230},
    {P::TransparenceItem, "TransparenceItem", 0x68030000, "TransparenceItem", K::Int16, 180},
}};

// These three Int16 properties keep their full 32 bits in Store, while every other Int16 is cut to
// 16 bits. Read narrows only ItemHeight and VbarLeft, so Largeur is the one that stays wide both
// ways.
bool HeldAs32Bits(Property property) {
    return property == P::Largeur || property == P::ItemHeight || property == P::VbarLeft;
}

}  // namespace

const std::array<PropertyInfo, kPropertyCount>& PropertyTable() { return kTable; }

// No range check: the property must be one of the enumerators, or the index falls outside kTable.
const PropertyInfo& Info(Property property) { return kTable[static_cast<int>(property)]; }

// Linear scan in table order that returns the first row whose saved name matches, whatever the
// case; nullptr when no row matches.
const PropertyInfo* FindBySavedName(std::string_view savedName) {
    for (const PropertyInfo& info : kTable) {
        if (tivolane::EqualsIgnoringCase(info.savedName, savedName)) return &info;
    }
    return nullptr;
}

// The twenty dispatch identifiers in kTable are distinct, so the first match is the only one; any
// other identifier gives nullptr.
const PropertyInfo* FindByDispid(int32_t dispid) {
    for (const PropertyInfo& info : kTable) {
        if (info.dispid == dispid) return &info;
    }
    return nullptr;
}

PropertyValues::PropertyValues() {
    // Picture and Font rows have a default of 0 and take a slot like the scalars, so values_ has
    // exactly one entry per enumerator.
    for (const PropertyInfo& info : kTable) values_[static_cast<int>(info.id)] = info.defaultValue;
}

void PropertyValues::Store(Property property, int32_t value) {
    const PropertyInfo& info = Info(property);
    if (info.kind == K::Boolean) {
        // Any nonzero input becomes -1 and zero stays 0, e.g. Store(Vbar, 1) keeps -1.
        value = value != 0 ? -1 : 0;
    } else if (info.kind == K::Int16 && !HeldAs32Bits(property)) {
        // Truncation, not clamping: Store(RoundMenu, 70000) keeps 70000 - 65536 = 4464, and 40000
        // becomes -25536.
        value = static_cast<int16_t>(value);
    }
    values_[static_cast<int>(property)] = value;
}

int32_t PropertyValues::Read(Property property) const {
    const int32_t value = Stored(property);
    // The stored value is kept whole, but the reader sees it narrowed: ItemHeight stored as 70000
    // reads 4464, while Stored still returns 70000.
    if (property == P::ItemHeight || property == P::VbarLeft) return static_cast<int16_t>(value);
    return value;
}

std::optional<uint8_t> ToByte(int32_t value) {
    // Both ends are inclusive: 0 and 255 convert, while -1 and 256 give nothing.
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace kivmenu
