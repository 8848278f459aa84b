#include "player/startup/command_line.h"

#include <gtest/gtest.h>

#include "player/playback/opening.h"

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

// A later launch started in another folder hands over names the running
// player finds; a list saved later keeps them whole.
TEST(CommandLine, RelativePathsAreMadeAbsolute) {
    const auto absolute = [](const std::string& path) { return "D:\\cwd\\" + path; };
    const struct {
        std::string arguments, line;
    } cases[] = {
        {"", ""},
        {"song.mp3", R"("D:\cwd\song.mp3")"},
        {"my song.mp3", R"("D:\cwd\my song.mp3")"},  // typed without quotes
        {"a.mp3\t b c.mp3 ", "\"D:\\cwd\\a.mp3\t b c.mp3\""},
        {R"("a.mp3" "sub\b.mp3")", R"("D:\cwd\a.mp3" "D:\cwd\sub\b.mp3")"},
        {R"("" "a b.mp3" C:\c.mp3)", R"("D:\cwd\a b.mp3" "C:\c.mp3")"},
        {R"(C:\My Music\a.mp3 "b.mp3")", R"("C:\My Music\a.mp3" "D:\cwd\b.mp3")"},
        // The system completes these against the drive's root or own folder.
        {R"(\a.mp3)", R"("D:\cwd\\a.mp3")"},
        {R"(C:a.mp3)", R"("D:\cwd\C:a.mp3")"},
        // Lines of absolute paths go as they came.
        {R"(C:\a.mp3)", R"(C:\a.mp3)"},
        {R"("C:\a b\song.mp3"  C:\My Music\c d.mp3)", R"("C:\a b\song.mp3"  C:\My Music\c d.mp3)"},
        {R"(\\srv\share\a.mp3 c:/b.mp3)", R"(\\srv\share\a.mp3 c:/b.mp3)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithAbsolutePaths(c.arguments, absolute), c.line) << c.arguments;
    }
    // The running player cuts the line back into the same paths.
    EXPECT_EQ(SplitCommandLinePaths(
                  WithoutQuotes(WithAbsolutePaths(R"(a.mp3 "b c.mp3" D:\x.mp3)", absolute))),
              (std::vector<std::string>{R"(D:\cwd\a.mp3)", R"(D:\cwd\b c.mp3)", R"(D:\x.mp3)"}));
}

}  // namespace
}  // namespace tivolane
