#include "player/playback/opening.h"

#include "common/paths.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(CommandLinePaths, SplitAtEachRepeatOfTheFirstThreeCharacters) {
    using Paths = std::vector<std::string>;
    const struct {
        std::string line;
        Paths paths;
    } cases[] = {
        {"", {}},
        {R"(C:\a.mp3)", {R"(C:\a.mp3)"}},
        {R"(C:\a.mp3 C:\b c.wav)", {R"(C:\a.mp3)", R"(C:\b c.wav)"}},
        {R"(C:\a.mp3 c:\b.wav C:\c.avi)", {R"(C:\a.mp3)", R"(c:\b.wav)", R"(C:\c.avi)"}},
        {R"(C:\a.mp3 D:\b.wav)", {R"(C:\a.mp3 D:\b.wav)"}},  // another drive is not a separator
        {R"(C:\C:\x)", {"C:", R"(C:\x)"}},
        {"ab", {"ab"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitCommandLinePaths(c.line), c.paths) << c.line;
    }
    EXPECT_EQ(SplitCommandLinePaths(WithoutQuotes(R"("C:\a b.mp3" "C:\c.mp3")")),
              (Paths{R"(C:\a b.mp3)", R"(C:\c.mp3)"}));
}

TEST(CommandLinePaths, TitleAndFolder) {
    EXPECT_EQ(TitleOf(R"(C:\m\a.mp3)"), "a.mp3");
    EXPECT_EQ(TitleOf("a.mp3"), "a.mp3");
    EXPECT_EQ(FolderOf(R"(C:\m\a.mp3)"), R"(C:\m\)");
    EXPECT_EQ(FolderOf("a.mp3"), "");
}

}  // namespace
}  // namespace tivolane
