#include "player/playback/time_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tivolane {
namespace {

struct TimeCase {
    double seconds;
    const char* text;
};

TEST(FormatTime, WritesHoursMinutesSecondsAndMilliseconds) {
    const TimeCase cases[] = {
        {0, "0h00m00s 000"},
        {83.5, "0h01m23s 500"},
        {3725.042, "1h02m05s 042"},
        {59.999, "0h00m59s 999"},
        {36000 * 3 + 0.001, "30h00m00s 001"},  // hours take the digits they need
        {0.0625, "0h00m00s 062"},              // half a millisecond: to the even neighbour
        {0.1875, "0h00m00s 188"},
        // A fraction that rounds to 1000 ms carries into the next second,
        // and on into the minutes and hours.
        {59.9996, "0h01m00s 000"},
        {3599.9999, "1h00m00s 000"},
        {0.9995, "0h00m01s 000"},
    };
    for (const TimeCase& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(FormatTime, GivesATextForOutOfRangeValues) {
    EXPECT_EQ(FormatTime(-1.5), "0h00m00s 000");
    EXPECT_EQ(FormatTime(std::nan("")), "0h00m00s 000");
    EXPECT_EQ(FormatTime(-std::numeric_limits<double>::infinity()), "0h00m00s 000");
    const std::string huge = FormatTime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(huge, FormatTime(1e300));
    EXPECT_EQ(huge, "277777777h46m40s 000");
}

TEST(FormatSeconds, WritesWholeSecondsWithoutMilliseconds) {
    EXPECT_EQ(FormatSeconds(83), "0h01m23s");
    EXPECT_EQ(FormatSeconds(0), "0h00m00s");
    EXPECT_EQ(FormatSeconds(3725), "1h02m05s");
    EXPECT_EQ(FormatSeconds(-5), "0h00m00s");
    EXPECT_EQ(FormatSeconds(std::numeric_limits<int32_t>::max()), "596523h14m07s");
    EXPECT_EQ(FormatSeconds(std::numeric_limits<int32_t>::min()), "0h00m00s");
}

}  // namespace
}  // namespace tivolane
