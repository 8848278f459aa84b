/*
 * Checks how the player opens what it is given on its command line. The tests split the line into
 * paths, take a path's title and folder, and cut text to a count of UTF-16 units. OpenCommandLine
 * is run against a fake playlist host, both to load a list file and to open paths one by one. A
 * recording dialog notes each start folder it is given.
 */
#include "player/playback/opening.h"

#include "common/paths.h"
#include "tests/unit/playlist_fake_host.h"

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
    // The line's first three characters, such as C:\, separate paths wherever they recur, in any
    // case. The one character before each repeat is dropped, so C:\C:\x gives C: and C:\x. A line
    // shorter than three characters is one path, and the empty line gives none.
    for (const auto& c : cases) {
        EXPECT_EQ(SplitCommandLinePaths(c.line), c.paths) << c.line;
    }
    // Quotes are removed first, so a quoted path with a space stays whole. The space between the
    // two paths is the character dropped before the repeat.
    EXPECT_EQ(SplitCommandLinePaths(WithoutQuotes(R"("C:\a b.mp3" "C:\c.mp3")")),
              (Paths{R"(C:\a b.mp3)", R"(C:\c.mp3)"}));
}

TEST(CommandLinePaths, TitleAndFolder) {
    EXPECT_EQ(TitleOf(R"(C:\m\a.mp3)"), "a.mp3");
    EXPECT_EQ(TitleOf("a.mp3"), "a.mp3");
    EXPECT_EQ(FolderOf(R"(C:\m\a.mp3)"), R"(C:\m\)");
    EXPECT_EQ(FolderOf("a.mp3"), "");
}

TEST(CommandLinePaths, ALongTextIsCutAtACharacterEdge) {
    // The limit counts UTF-16 units, not bytes: é is two UTF-8 bytes but one unit, so été cut to 2
    // keeps ét.
    EXPECT_EQ(CutToUtf16Units("abc", 2), "ab");
    EXPECT_EQ(CutToUtf16Units("été", 2), "ét");
    // A character past the basic plane takes two units: it is kept whole or not at all.
    EXPECT_EQ(CutToUtf16Units("a\xF0\x9F\x8E\xB5"
                              "b",
                              2),
              "a");
    EXPECT_EQ(CutToUtf16Units("a\xF0\x9F\x8E\xB5"
                              "b",
                              3),
              "a\xF0\x9F\x8E\xB5");
    EXPECT_EQ(CutToUtf16Units("", 5), "");
}

// The open dialog's starting folder.
struct RecordingDialog : Dialogs {
    std::string AskFileToOpen() override { return {}; }
    bool AskYesNo(const std::string&, const std::string&, BoxIcon) override { return false; }
    // Only the start folder is recorded; the other questions answer empty or no.
    void SetStartFolder(const std::string& folder) override { folders.push_back(folder); }
    std::string AskPlaylistFileToSave() override { return {}; }
    std::vector<std::string> folders;
};

TEST(OpenCommandLine, AListIsLoadedWholeAndPathsOpenUntilThePlayerQuits) {
    PlayerState state;
    FakePlaylistHost host{state};
    Playliste list{state, host.Ports()};
    RecordingDialog dialog;
    host.files["C:\\l.m3u"] = "C:\\m\\a.mp3\r\n";
    host.allPathsExist = true;
    // A quoted .m3u path has its lines read from host.files into the playlist. Every listed path
    // counts as present because allPathsExist is set.
    OpenCommandLine("\"C:\\l.m3u\"", state, list, host, host, dialog);
    EXPECT_EQ(host.list2, std::vector<std::string>{"C:\\m\\a.mp3"});
    EXPECT_TRUE(dialog.folders.empty()) << "a list leaves the dialog's folder";

    // Pending events run between opened paths, and this hook makes the player quit after the first
    // one, so the second path is never opened.
    host.onPendingEvents = [&] { state.transport.Quitting = true; };
    OpenCommandLine("C:\\n\\b.mp3 C:\\c.mp3", state, list, host, host, dialog);
    EXPECT_EQ(host.list2, (std::vector<std::string>{"C:\\m\\a.mp3", "C:\\n\\b.mp3"}))
        << "c.mp3 is left once the player quits";
    EXPECT_EQ(state.media.OpenFileTitle, "b.mp3");
    // The opened path sets both the open title and the dialog's start folder.
    EXPECT_EQ(dialog.folders, std::vector<std::string>{"C:\\n\\"}) << "the first path's folder";
}

}  // namespace
}  // namespace tivolane
