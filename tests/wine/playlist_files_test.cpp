// List files on the real file system and in the system's code page: names
// beyond the code page saved whole, the lists of other players read, and
// replacement in one step.
#include "player/playlist/playlist_files_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "player/playlist/m3u.h"
#include "player/playlist/playlist.h"
#include "player/ui/text_win.h"
#include "tests/unit/playlist_fake_host.h"
#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

// Skips unless the code page is 1252, because the byte strings below are this name written in that
// page. The first string holds the UTF-8 bytes and the second the bytes of the page.
TEST(SystemAnsiCodePage, ConvertsExactlyOrNotAtAll) {
    if (GetACP() != 1252) GTEST_SKIP() << "expects the Western code page, have " << GetACP();
    ui::SystemAnsiCodePage ansi;
    const std::string utf8 = "C:\\caf\xC3\xA9 \xC3\xA0 la plage \xE2\x82\xAC.mp3";
    const std::string bytes = "C:\\caf\xE9 \xE0 la plage \x80.mp3";
    EXPECT_EQ(ansi.FromUtf8(utf8), bytes);
    EXPECT_EQ(ansi.ToUtf8(bytes), utf8);
    // An empty name converts to an empty name and does not count as a failure.
    EXPECT_EQ(ansi.FromUtf8(""), "");
    // Cyrillic has no place; "\xC4\x81" (a with macron) would be written as
    // its look-alike "a".
    EXPECT_FALSE(ansi.FromUtf8("C:\\\xD0\x9C\xD0\xBE\xD0\xB9.wav"));
    EXPECT_FALSE(ansi.FromUtf8("C:\\\xC4\x81.wav"));
}

// Joins a real Playliste to the real list files and the system code page. Every list is saved
// inside a temporary folder that belongs to this test.
class SavedListTest : public ::testing::Test {
  protected:
    // The list's paths in their order, so they can be compared with the paths that were opened.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> paths;
        for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Entry(i).path);
        return paths;
    }

    // Members are built in the order they are declared. The state must exist before host and list,
    // because both bind to it in their initializers.
    PlaylistTempFolder folder;
    PlayerState state;
    // The engine and the window are left out; the files and the code page are real.
    FakePlaylistHost host{state};
    ListFiles files;
    ui::SystemAnsiCodePage ansi;
    Playliste list{state, PlaylistPorts{host, host, host, host, host, files, ansi, host, host,
                                        host.texts, host.random}};
};

TEST_F(SavedListTest, NamesInEveryScriptAreSavedWholeAndOpenAgain) {
    std::vector<std::string> paths;
    // The four names cover accented Latin, Cyrillic and CJK text, plus one character outside the
    // Basic Multilingual Plane, which UTF-16 stores as a surrogate pair.
    for (const std::wstring name :
         {L"\u00C9t\u00E9 \u00E0 Paris.wav", L"\u041C\u043E\u0439 \u0442\u0440\u0435\u043A.wav",
          L"\u6771\u4EAC.wav", L"\U0001F3B5 note.wav"}) {
        // Empty files are enough for these paths to exist when they are loaded back, which is
        // checked further down.
        folder.Write(name, "");
        paths.push_back(folder.Utf8(name));
        list.OpenMediaPath(paths.back());
    }
    for (const std::wstring name : {L"mine.m3u", L"mine.m3u8"}) {
        std::string path = folder.Utf8(name);
        ASSERT_TRUE(list.SavePlaylistFile(path));
        const std::string bytes = folder.Read(name);
        // A '?' is what a lossy conversion to the code page leaves behind, so none may appear.
        EXPECT_EQ(bytes.find('?'), std::string::npos) << bytes;
        // Only the .m3u file is expected to start with the UTF-8 mark; the .m3u8 file has none.
        EXPECT_EQ(bytes.starts_with(kUtf8Mark), name == L"mine.m3u");
        // Clearing the list first means Loaded shows only what the file gave back.
        list.ClearPlaylist();
        list.LoadPlaylistFile(path);
        EXPECT_EQ(Loaded(), paths);
        for (const std::string& entry : Loaded()) EXPECT_TRUE(PlaylistPathExists(entry)) << entry;
    }
}

TEST_F(SavedListTest, AListWhoseNamesFitTheCodePageKeepsItsBytes) {
    if (GetACP() != 1252) GTEST_SKIP() << "expects the Western code page, have " << GetACP();
    list.OpenMediaPath("C:\\Musique\\caf\xC3\xA9 \xC3\xA0 la plage.mp3");
    list.OpenMediaPath("D:\\b.wav");
    // The name has no extension; the save adds ".m3u", as the check below reads list.m3u.
    std::string path = folder.Utf8(L"list");
    ASSERT_TRUE(list.SavePlaylistFile(path));
    // The names are written in code page bytes with no mark. Each path ends with "\n", and the
    // text ends with an extra "\r\n".
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\Musique\\caf\xE9 \xE0 la plage.mp3\nD:\\b.wav\n\r\n");
}

TEST(PlaylistFiles, ReplacingWritesTheWholeListOrLeavesTheOldOneAndNoStrayFile) {
    PlaylistTempFolder folder;
    const std::string list = folder.Utf8(L"list.m3u");
    folder.Write(L"list.m3u", "C:\\old.mp3\n\r\n");
    ASSERT_TRUE(ReplaceListFile(list, "C:\\new.mp3\nC:\\two.mp3\n\r\n"));
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\new.mp3\nC:\\two.mp3\n\r\n");
    // A count of one shows that no temporary file was left beside the list.
    EXPECT_EQ(folder.FileCount(), 1u);

    // A list held open by another program cannot be replaced: the old text stays whole.
    {
        // Share mode 0 opens the file exclusively, so no other open or replace can succeed while
        // it is held.
        const HANDLE held = CreateFileW(folder.Path(L"list.m3u").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(ReplaceListFile(list, "C:\\third.mp3\n\r\n"));
        CloseHandle(held);
    }
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\new.mp3\nC:\\two.mp3\n\r\n");
    EXPECT_EQ(folder.FileCount(), 1u);

    // If the folder does not exist, the call fails and no file is created anywhere.
    EXPECT_FALSE(ReplaceListFile(folder.Utf8(L"no such folder\\list.m3u"), "x\n\r\n"));
    EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(PlaylistFiles, BadNamesReadAsNothing) {
    PlaylistTempFolder folder;
    folder.Write(L"a.mp3", "");
    EXPECT_TRUE(PlaylistPathExists(folder.Utf8(L"a.mp3")));
    EXPECT_TRUE(PlaylistPathExists(ui::Narrow(folder.Folder().wstring())));
    EXPECT_FALSE(PlaylistPathExists(folder.Utf8(L"b.mp3")));
    // A name with an embedded NUL counts as missing; it is not cut down to the folder that comes
    // before it.
    EXPECT_FALSE(PlaylistPathExists(ui::Narrow(folder.Folder().wstring()) + std::string(1, '\0')));
    EXPECT_FALSE(PlaylistPathExists(""));
    EXPECT_FALSE(ReadListFile(folder.Utf8(L"missing.m3u")));
    // A folder cannot be read as a list.
    EXPECT_FALSE(ReadListFile(ui::Narrow(folder.Folder().wstring())));
    // An empty file gives an empty text, which is different from the failed result above.
    EXPECT_EQ(ReadListFile(folder.Utf8(L"a.mp3")), "");
}

}  // namespace
}  // namespace tivolane
