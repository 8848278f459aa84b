// The playlist window's rules and commands: docking, the list's tool tip
// entry, its buttons and boxes through the command layer, and the save with
// its overwrite question.
#include "player/playlist/playlist_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/core/commands.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

using WindowRig = testing::CommandsRig;

// Separates the calls with ", " and adds no leading or trailing separator. An empty list gives "".
std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const auto& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

TEST(PlaylistWindow, DocksUnderTheMainWindow) {
    // In both cases x is kept, even when negative, and y is the sum of the second and third
    // arguments: 128 + 102 = 230.
    EXPECT_EQ(DockedBelow(450, 128, 102), (WindowPlace{450, 230}));
    EXPECT_EQ(DockedBelow(-20, 0, 1530), (WindowPlace{-20, 1530}));
}

// The row is y / lineHeight - 0.5, rounded with halves to even, plus top. For example, y 21 with
// height 14 gives 1.0, so row 1, and with top 10 it gives entry 11. A row past the list, a
// negative y or a zero height falls back to the current entry, if that still names one.
TEST(PlaylistWindow, TheToolTipShowsTheEntryUnderThePointerElseTheCurrentOne) {
    struct Case {
        int y, lineHeight, top, count, current, expected;
    };
    const Case cases[] = {
        {0, 14, 0, 5, 3, 0},
        {13, 14, 0, 5, 3, 0},
        {15, 14, 0, 5, 3, 1},
        {14, 14, 0, 5, 3, 0},  // y / h - 0.5 = 0.5: halves go to the even row
        {28, 14, 0, 5, 3, 2},  // 1.5
        {21, 14, 0, 5, 3, 1},
        {70, 14, 0, 5, 3, 4},
        {84, 14, 0, 5, 3, 3},     // below the last entry: the current one
        {-20, 14, 0, 5, 3, 3},    // above the list
        {84, 14, 0, 5, -1, -1},   // no current entry: no tip
        {84, 14, 0, 2, 4, -1},    // the current index no longer names an entry
        {21, 14, 10, 20, 3, 11},  // scrolled: the rows show later entries
        {14, 0, 0, 5, 3, 3},      // no line height measured
        {0, 14, 0, 0, 0, -1},     // an empty list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListTipEntry(c.y, c.lineHeight, c.top, c.count, c.current), c.expected)
            << "y " << c.y << " top " << c.top;
    }
}

TEST(PlaylistWindow, ButtonsAndBoxesActThroughTheCommands) {
    WindowRig rig;
    rig.host.selected = 2;
    // Buttons 0, 1, 2 and 4 give moves by -1 and +1, removal of the selected entry 2, and
    // clearing. Numbers outside the table give command 0.
    for (int button : {0, 1, 2, 4}) {  // the save (3) below
        EXPECT_TRUE(rig.commands.Run(PlaylistButtonCommand(button))) << button;
    }
    EXPECT_EQ(PlaylistButtonCommand(5), 0);
    EXPECT_EQ(PlaylistButtonCommand(-1), 0);
    rig.commands.Run(kCommandPlayEntry, 4);
    EXPECT_EQ(Joined(rig.host.actions), "move -1, move 1, remove 2, clear, play 4");
    rig.host.actions.clear();

    rig.state.playlist.PlaylistWanted = true;
    rig.commands.Run(kCommandHidePlaylist);
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.PlaylistWanted));

    // Ticking Shuffle leaves ShutdownAtEnd set, while ticking Loop clears it. Unticking either
    // option leaves it alone, and each of the four toggles logs a played-flag reset.
    rig.state.playlist.ShutdownAtEnd = true;
    rig.state.volume.AutoVolume = true;
    rig.commands.Run(kCommandShuffle, 1);
    EXPECT_TRUE(static_cast<bool>(rig.state.playlist.Shuffle));
    EXPECT_TRUE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd)) << "only Loop ends it";
    rig.commands.Run(kCommandLoopPlaylist, 1);
    EXPECT_TRUE(static_cast<bool>(rig.state.playlist.LoopPlaylist));
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd));
    EXPECT_EQ(rig.host.ticks, "aVs") << "the options window unticks its shutdown box";
    rig.state.playlist.ShutdownAtEnd = true;
    rig.commands.Run(kCommandLoopPlaylist, 0);
    rig.commands.Run(kCommandShuffle, 0);
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.LoopPlaylist));
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.Shuffle));
    EXPECT_TRUE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd)) << "unticking leaves it";
    EXPECT_EQ(Joined(rig.host.actions),
              "hide playlist, reset played, reset played, reset played, reset played");
}

// The question before replacing a file is an information box with Yes and No.
TEST(PlaylistWindow, SavingAsksTheNameAndBeforeReplacingAFile) {
    struct Case {
        const char* what;
        int entries;
        std::string chosen;
        std::vector<std::string> existing;
        int language;
        bool yes;
        std::string expected;
    };
    // Cases: an empty list opens no dialog, and a cancelled dialog saves nothing. A bare name gets
    // ".m3u", while ".M3U" and ".m3u8" are kept. The overwrite question uses the name after the
    // extension is added. A language without a question neither asks nor saves.
    const Case cases[] = {
        {"an empty list is not saved", 0, "C:\\l\\a", {}, 0, true, ""},
        {"cancelled", 2, "", {}, 0, true, "save dialog"},
        {"a new name gets the extension",
         2,
         "C:\\l\\a",
         {},
         0,
         true,
         "save dialog, save C:\\l\\a.m3u"},
        {"the extension in capitals stays",
         2,
         "C:\\l\\a.M3U",
         {},
         1,
         true,
         "save dialog, save C:\\l\\a.M3U"},
        {"a list kept in UTF-8 keeps its name",
         2,
         "C:\\l\\a.m3u8",
         {},
         0,
         true,
         "save dialog, save C:\\l\\a.m3u8"},
        {"No keeps the file",
         2,
         "C:\\l\\a.m3u",
         {"C:\\l\\a.m3u"},
         0,
         false,
         "save dialog, ask Attention (information)"},
        {"Yes replaces it",
         2,
         "C:\\l\\a.m3u",
         {"C:\\l\\a.m3u"},
         1,
         true,
         "save dialog, ask Be careful (information), save C:\\l\\a.m3u"},
        {"no question in another language, nothing replaced",
         2,
         "C:\\l\\a.m3u",
         {"C:\\l\\a.m3u"},
         2,
         true,
         "save dialog"},
        {"the file that would be replaced is the one asked about",
         2,
         "C:\\l\\a",
         {"C:\\l\\a.m3u"},
         1,
         false,
         "save dialog, ask Be careful (information)"},
        {"a file of the bare name is not replaced, so not asked about",
         2,
         "C:\\l\\a",
         {"C:\\l\\a"},
         1,
         false,
         "save dialog, save C:\\l\\a.m3u"},
    };
    for (const Case& c : cases) {
        WindowRig rig;
        rig.host.entries = c.entries;
        rig.host.chosenToSave = c.chosen;
        // Copies the case's existing paths into the host's container, which the save checks before
        // asking.
        rig.host.existing = {c.existing.begin(), c.existing.end()};
        rig.host.answerYes = c.yes;
        rig.state.options.Language = c.language;
        rig.commands.Run(kCommandSavePlaylist);
        EXPECT_EQ(Joined(rig.host.actions), c.expected) << c.what;
    }
}

// OverwriteQuestion returns an empty result for languages 2 and -1, and a message and title for 0
// and 1. Each message quotes the file name and puts CRLF between its two sentences.
TEST(PlaylistWindow, TheOverwriteQuestionInEachLanguage) {
    const auto french = OverwriteQuestion(0, "a.m3u");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->message,
              "Le fichier \"a.m3u\" existe d\xC3\xA9j\xC3\xA0.\r\nVoulez vous le remplacer?");
    EXPECT_EQ(french->title, "Attention");
    const auto english = OverwriteQuestion(1, "a.m3u");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->message, "The file \"a.m3u\"already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(english->title, "Be careful");
    EXPECT_FALSE(OverwriteQuestion(2, "a.m3u"));
    EXPECT_FALSE(OverwriteQuestion(-1, "a.m3u"));
}

}  // namespace
}  // namespace tivolane
