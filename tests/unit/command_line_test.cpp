#include "player/startup/command_line.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(CommandLine, ArgumentsFollowTheProgramName) {
    const struct {
        std::string full, arguments;
    } cases[] = {
        {"", ""},
        {"Tivolane.exe", ""},
        {"Tivolane.exe   ", ""},
        {R"("C:\Program Files\Tivolane\Tivolane.exe" "C:\a b\song.mp3")", R"("C:\a b\song.mp3")"},
        {R"("C:\x\Tivolane.exe"  C:\a.mp3  C:\b.mp3 )", R"(C:\a.mp3  C:\b.mp3 )"},
        {"C:\\Tivolane.exe\tfile.wav", "file.wav"},
        {R"("C:\unterminated quote)", ""},
        {R"("C:\x\Tivolane.exe"C:\a.mp3)", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentsOfCommandLine(c.full), c.arguments) << c.full;
    }
}

}  // namespace
}  // namespace tivolane
