/*
 * Tests the alarm's three time fields. A typed change is kept only as one or two ASCII digits
 * below the field's limit (24 for field 0, 60 for the others), otherwise "00". Leaving a field
 * pads it to two characters, and the three fields give a time of day or nothing. A time gives back
 * its fields zero-padded.
 */
#include "player/options/alarm_fields.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(AlarmFields, AChangeKeepsOnlyDigitsBelowTheFieldsLimit) {
    struct Case {
        int field;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {1, "7", "7"},   {1, "75", "00"}, {1, "x", "00"},   {1, "59", "59"},
        {1, "60", "00"}, {0, "23", "23"}, {0, "24", "00"},  {2, "60", "00"},
        {2, "05", "05"}, {0, "", "00"},   {1, "-5", "00"},  {1, "5.", "00"},
        {1, " 5", "00"}, {1, "+5", "00"}, {1, "123", "00"}, {1, "٣", "00"},
    };
    // The field and the typed text are streamed so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(CheckedAlarmField(c.field, c.typed), c.kept) << c.field << " " << c.typed;
}

TEST(AlarmFields, LeavingAFieldPadsItToTwoCharacters) {
    EXPECT_EQ(LeftAlarmField("7"), "07");
    EXPECT_EQ(LeftAlarmField(""), "00");
    EXPECT_EQ(LeftAlarmField("42"), "42");
}

TEST(AlarmFields, TheThreeFieldsGiveTheTimeOrNothing) {
    EXPECT_EQ(AlarmTimeOf({"07", "30", "05"}), TimeOfDay::FromParts(7, 30, 5));
    EXPECT_EQ(AlarmTimeOf({"7", "3", "0"}), TimeOfDay::FromParts(7, 3, 0));
    EXPECT_EQ(AlarmTimeOf({"23", "59", "59"}), TimeOfDay::FromParts(23, 59, 59));
    EXPECT_EQ(AlarmTimeOf({"24", "00", "00"}), std::nullopt);
    // An empty field gives no time, even though leaving it would pad it to "00".
    EXPECT_EQ(AlarmTimeOf({"12", "", "00"}), std::nullopt);
    const std::array<std::string, 3> fields = {"09", "05", "00"};
    EXPECT_EQ(AlarmFieldsOf(TimeOfDay::FromParts(9, 5, 0)), fields);
}

}  // namespace
}  // namespace tivolane
