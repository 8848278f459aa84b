/*
 * Checks that an event and its detail become one line, with CR, LF and backslash escaped, and that
 * TraceEvent writes only while a sink is set.
 */
#include "player/core/trace.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivolane {
namespace {

TEST(Trace, OneEventIsOneLineAndNothingIsWrittenWhenOff) {
    EXPECT_EQ(FormatTraceLine("quit", ""), "quit");
    EXPECT_EQ(FormatTraceLine("command line received", "a\r\nb\\c"),
              "command line received a\\r\\nb\\\\c");

    std::vector<std::string> lines;
    SetTraceSink(nullptr);
    EXPECT_FALSE(TraceEnabled());
    TraceEvent("ignored");
    SetTraceSink([&](const std::string& line) { lines.push_back(line); });
    TraceEvent("settings saved");
    SetTraceSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"settings saved"});
}

}  // namespace
}  // namespace tivolane
