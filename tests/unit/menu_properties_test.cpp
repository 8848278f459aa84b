/*
 * Checks the property table that describes each menu property and the PropertyValues store that
 * holds the values. It covers the table's order and dispid uniqueness, the defaults and saved
 * names, and lookups by saved name and by dispid. It also covers how values are narrowed or
 * normalised when stored or read, and the range accepted by the byte conversion used for
 * opacities.
 */
#include "menucontrol/properties.h"

#include <gtest/gtest.h>

#include <set>

namespace kivmenu {
namespace {

TEST(MenuProperties, TableRowsAreUniqueAndDescending) {
    std::set<int32_t> dispids;
    // The walk starts one above the first expected dispid, so the first row must be 0x68030013 and
    // each later row exactly one less than the row before it.
    int32_t previous = 0x68030014;
    for (const PropertyInfo& info : PropertyTable()) {
        EXPECT_TRUE(dispids.insert(info.dispid).second) << info.name;
        EXPECT_EQ(info.dispid, previous - 1) << info.name;
        previous = info.dispid;
        // Info must hand back the very table row for an id, not an equal copy, so ids and rows
        // correspond one to one.
        EXPECT_EQ(&Info(info.id), &info);
    }
}

TEST(MenuProperties, DefaultsAndSavedNames) {
    const struct {
        Property property;
        std::string_view saved;
        int32_t value;
    } rows[] = {
        {Property::BorderColor, "BorderColor", 0x00E0E0E0},
        {Property::ItemBorderColor, "ItemBorderColor", static_cast<int32_t>(0x8000000F)},
        {Property::MenuColorOver, "MenuColorOver", 0x00FFC0C0},
        {Property::Largeur, "Largeur", 200},
        {Property::ItemHeight, "ItemHeight", 40},
        {Property::Vbar, "Vbar", -1},
        {Property::VbarLeft, "VbarLeft", 30},
        {Property::MenuTitleFontColor, "MenuTitleFontColor", 0x00C0C0C0},
        {Property::Rounditem, "RoundItem", 10},
        {Property::TransparenceMenu, "TransparenceMenu", 230},
        {Property::TransparenceItem, "TransparenceItem", 180},
    };
    PropertyValues values;
    for (const auto& row : rows) {
        // A saved name may differ in case from the enum name, as RoundItem against
        // Property::Rounditem shows.
        EXPECT_EQ(Info(row.property).savedName, row.saved);
        // A fresh PropertyValues must already hold these defaults; ItemBorderColor's default has
        // its top bit set, so it is written as an unsigned literal and cast.
        EXPECT_EQ(values.Stored(row.property), row.value) << row.saved;
    }
}

TEST(MenuProperties, SavedNamesMatchWithoutRegardToCase) {
    ASSERT_NE(FindBySavedName("rounditem"), nullptr);
    EXPECT_EQ(FindBySavedName("rounditem")->id, Property::Rounditem);
    EXPECT_EQ(FindBySavedName("TRANSPARENCEMENU")->id, Property::TransparenceMenu);
    EXPECT_EQ(FindBySavedName("checkpicture")->kind, PropertyKind::Picture);
    // Only whole names match, so a prefix such as Round finds nothing, and neither does the empty
    // string.
    EXPECT_EQ(FindBySavedName("Round"), nullptr);
    EXPECT_EQ(FindBySavedName(""), nullptr);
    EXPECT_EQ(FindByDispid(0x68030000)->id, Property::TransparenceItem);
    // A dispid that differs from the table's only in its high part is not found.
    EXPECT_EQ(FindByDispid(0x60030014), nullptr);
}

TEST(MenuProperties, StoringAndReadingNarrow) {
    PropertyValues values;
    // 32-bit held, read narrowed to 16 bits.
    values.Store(Property::ItemHeight, 70000);
    EXPECT_EQ(values.Stored(Property::ItemHeight), 70000);
    // The full 70000 is kept, but Read narrows it to int16_t: 70000 − 65536 gives 4464.
    EXPECT_EQ(values.Read(Property::ItemHeight), static_cast<int16_t>(70000));
    values.Store(Property::VbarLeft, -40000);
    EXPECT_EQ(values.Read(Property::VbarLeft), static_cast<int16_t>(-40000));
    values.Store(Property::Largeur, 40000);
    // Largeur is read without narrowing, so 40000 comes back whole rather than as −25536.
    EXPECT_EQ(values.Read(Property::Largeur), 40000);
    // 16-bit held.
    values.Store(Property::RoundMenu, 70000);
    // RoundMenu narrows when storing, so Stored already gives 4464.
    EXPECT_EQ(values.Stored(Property::RoundMenu), static_cast<int16_t>(70000));
    // An out-of-range opacity is kept as stored; only its use fails.
    values.Store(Property::TransparenceMenu, 300);
    EXPECT_EQ(values.Read(Property::TransparenceMenu), 300);
    // Booleans hold -1 or 0 only.
    values.Store(Property::Vbar, 1);
    // Any nonzero value stored into a boolean reads back as −1.
    EXPECT_EQ(values.Read(Property::Vbar), -1);
    values.Store(Property::Vbar, 0);
    EXPECT_EQ(values.Read(Property::Vbar), 0);
    // Colours keep all 32 bits, system colours too.
    values.Store(Property::BackColor, static_cast<int32_t>(0x80000005));
    // ColourOf gives the bits as unsigned, so a value with the top bit set comes back unchanged.
    EXPECT_EQ(values.ColourOf(Property::BackColor), 0x80000005u);
}

TEST(MenuProperties, ByteConversionRejectsOutOfRange) {
    EXPECT_EQ(ToByte(0), uint8_t{0});
    EXPECT_EQ(ToByte(255), uint8_t{255});
    // Values outside 0 to 255 give a result that tests false, while the result for 0 still holds a
    // zero.
    EXPECT_FALSE(ToByte(256));
    EXPECT_FALSE(ToByte(-1));
}

}  // namespace
}  // namespace kivmenu
