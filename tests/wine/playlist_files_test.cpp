// List files on the real file system: the ANSI code page on disk, short
// names for paths it cannot hold, and replacement in one step.
#include "player/playlist/playlist_files_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "player/playlist/m3u.h"
#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

TEST(PlaylistFiles, TextGoesToDiskInTheAnsiCodePageAndComesBackAsUtf8) {
    if (GetACP() != 1252) GTEST_SKIP() << "expects the Western code page, have " << GetACP();
    PlaylistTempFolder folder;
    const std::string text = "C:\\Musique\\caf\xC3\xA9 \xC3\xA0 la plage.mp3\nD:\\b.wav\n\r\n";
    const std::string list = folder.Utf8(L"list.m3u");
    ASSERT_TRUE(WriteAnsiTextFileReplacing(list, text));
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\Musique\\caf\xE9 \xE0 la plage.mp3\nD:\\b.wav\n\r\n");
    EXPECT_EQ(ReadAnsiTextFile(list), text);
}

TEST(PlaylistFiles, APathOutsideTheCodePageIsWrittenAsItsShortFormAndOpensAgain) {
    PlaylistTempFolder folder;
    const std::wstring name = L"\u041C\u0443\u0437\u044B\u043A\u0430 \u66F2.mp3";
    folder.Write(name, "");
    const std::string media = folder.Utf8(name);
    const std::string list = folder.Utf8(L"list.m3u");
    ASSERT_TRUE(WriteAnsiTextFileReplacing(list, PlaylistFileText({media})));

    const std::string bytes = folder.Read(L"list.m3u");
    EXPECT_EQ(bytes.find('?'), std::string::npos) << bytes;
    const std::optional<std::string> text = ReadAnsiTextFile(list);
    ASSERT_TRUE(text);
    const std::vector<std::string> entries = PlaylistFileEntries(*text, list);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0], media) << "written in another form";
    EXPECT_TRUE(PlaylistPathExists(entries[0]));
    wchar_t longPath[MAX_PATH];
    ASSERT_NE(GetLongPathNameW(ui::Widen(entries[0]).c_str(), longPath, MAX_PATH), 0u);
    EXPECT_EQ(std::filesystem::path(longPath).filename().wstring(), name);
}

TEST(PlaylistFiles, ReplacingWritesTheWholeListOrLeavesTheOldOneAndNoStrayFile) {
    PlaylistTempFolder folder;
    const std::string list = folder.Utf8(L"list.m3u");
    folder.Write(L"list.m3u", "C:\\old.mp3\n\r\n");
    ASSERT_TRUE(WriteAnsiTextFileReplacing(list, "C:\\new.mp3\nC:\\two.mp3\n\r\n"));
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\new.mp3\nC:\\two.mp3\n\r\n");
    EXPECT_EQ(folder.FileCount(), 1u);

    // A list held open by another program cannot be replaced: the old text stays whole.
    {
        const HANDLE held = CreateFileW(folder.Path(L"list.m3u").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(WriteAnsiTextFileReplacing(list, "C:\\third.mp3\n\r\n"));
        CloseHandle(held);
    }
    EXPECT_EQ(folder.Read(L"list.m3u"), "C:\\new.mp3\nC:\\two.mp3\n\r\n");
    EXPECT_EQ(folder.FileCount(), 1u);

    EXPECT_FALSE(WriteAnsiTextFileReplacing(folder.Utf8(L"no such folder\\list.m3u"), "x\n\r\n"));
    EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(PlaylistFiles, BadNamesReadAsNothing) {
    PlaylistTempFolder folder;
    folder.Write(L"a.mp3", "");
    EXPECT_TRUE(PlaylistPathExists(folder.Utf8(L"a.mp3")));
    EXPECT_TRUE(PlaylistPathExists(ui::Narrow(folder.Folder().wstring())));
    EXPECT_FALSE(PlaylistPathExists(folder.Utf8(L"b.mp3")));
    EXPECT_FALSE(PlaylistPathExists(ui::Narrow(folder.Folder().wstring()) + std::string(1, '\0')));
    EXPECT_FALSE(PlaylistPathExists(""));
    EXPECT_FALSE(ReadAnsiTextFile(folder.Utf8(L"missing.m3u")));
    EXPECT_FALSE(ReadAnsiTextFile(ui::Narrow(folder.Folder().wstring())));
    EXPECT_EQ(ReadAnsiTextFile(folder.Utf8(L"a.mp3")), "");
}

}  // namespace
}  // namespace tivolane
