#include "player/playlist/m3u.h"

#include <gtest/gtest.h>

#include <random>

#include "player/playlist/playlist.h"
#include "tests/unit/playlist_fake_host.h"

namespace tivolane {
namespace {

using Paths = std::vector<std::string>;

TEST(PlaylistFileEntries, LineEnds) {
    const std::pair<const char*, Paths> cases[] = {
        {"C:\\a.mp3\r\nC:\\b.mp3\r\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\rC:\\b.mp3\r", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\nC:\\b.mp3", {"C:\\a.mp3"}},  // LF only: an unfinished last line is lost
        {"C:\\a.mp3\r\nC:\\b.mp3", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\nC:\\b.mp3\r\n", {"C:\\a.mp3"}},  // a line holding a LF gets none added
        {"\nC:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"\r\n\r\nC:\\a.mp3\r\n\r\n", {"C:\\a.mp3"}},  // blank lines are left out
        {"#EXTM3U\r\nC:\\a.mp3\r\n", {"#EXTM3U", "C:\\a.mp3"}},
        {"", {}},
        {"\r\n", {}},
    };
    for (const auto& [text, paths] : cases) {
        EXPECT_EQ(PlaylistFileEntries(text, "C:\\l\\list.m3u"), paths)
            << testing::PrintToString(std::string(text));
    }
}

TEST(PlaylistFileEntries, RelativeNamesOnlyWhenTheTextHoldsNoDrive) {
    EXPECT_EQ(PlaylistFileEntries("a.mp3\r\nsub\\b.mp3\r\n", "D:\\music\\list.m3u"),
              (Paths{"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"}));
    EXPECT_EQ(PlaylistFileEntries("a.mp3\r\nE:\\b.mp3\r\n", "D:\\music\\list.m3u"),
              (Paths{"a.mp3", "E:\\b.mp3"}));
    EXPECT_EQ(PlaylistFileEntries("a.mp3\n", "list.m3u"), (Paths{"a.mp3"}));
}

TEST(PlaylistFileText, EachPathThenLfThenCrLf) {
    EXPECT_EQ(PlaylistFileText({"C:\\a.mp3", "D:\\b c\\\xC3\xA9.wav"}),
              "C:\\a.mp3\nD:\\b c\\\xC3\xA9.wav\n\r\n");
    EXPECT_EQ(PlaylistFileText({}), "\r\n");
}

TEST(WithM3uExtension, AddedUnlessPresentInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\l\\mine", "C:\\l\\mine.m3u"},
        {"C:\\l\\mine.M3U", "C:\\l\\mine.M3U"},
        {"C:\\l\\mine.m3u", "C:\\l\\mine.m3u"},
        {"C:\\l\\mine.m3u.txt", "C:\\l\\mine.m3u.txt.m3u"},
        {"", ".m3u"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(WithM3uExtension(path), expected);
}

TEST(ListPathKey, SpellingsOfOnePathMeet) {
    EXPECT_EQ(ListPathKey("C:\\Lists\\A.M3U"), ListPathKey("c:/lists/a.m3u"));
    EXPECT_EQ(ListPathKey("C:\\lists\\.\\sub\\..\\a.m3u"), ListPathKey("C:\\lists\\a.m3u"));
    EXPECT_EQ(ListPathKey("C:\\lists\\\\a.m3u"), ListPathKey("C:\\lists\\a.m3u"));
    EXPECT_NE(ListPathKey("C:\\lists\\a.m3u"), ListPathKey("C:\\lists\\b.m3u"));
    EXPECT_NE(ListPathKey("\\\\server\\a.m3u"), ListPathKey("server\\a.m3u"));
}

class ListFileTest : public ::testing::Test {
  protected:
    Paths Loaded() const {
        Paths paths;
        for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Entry(i).path);
        return paths;
    }
    void AddMedia(const Paths& paths) {
        for (const std::string& path : paths) host.files[path] = "";
    }

    PlayerState state;
    FakePlaylistHost host{state};
    Playliste list{state, host.Ports()};
};

TEST_F(ListFileTest, EveryLineEndGivesTheSameEntriesAndMissingFilesAreSkipped) {
    AddMedia({"C:\\m\\a.mp3", "C:\\m\\b.mp3"});
    host.files["C:\\l\\crlf.m3u"] = "C:\\m\\a.mp3\r\nC:\\m\\gone.mp3\r\nC:\\m\\b.mp3\r\n";
    host.files["C:\\l\\cr.m3u"] = "C:\\m\\a.mp3\rC:\\m\\gone.mp3\rC:\\m\\b.mp3\r";
    host.files["C:\\l\\lf.m3u"] = "C:\\m\\a.mp3\nC:\\m\\gone.mp3\nC:\\m\\b.mp3\n";
    for (const char* name : {"C:\\l\\crlf.m3u", "C:\\l\\cr.m3u", "C:\\l\\lf.m3u"}) {
        list.ClearPlaylist();
        list.LoadPlaylistFile(name);
        EXPECT_EQ(Loaded(), (Paths{"C:\\m\\a.mp3", "C:\\m\\b.mp3"})) << name;
    }
}

TEST_F(ListFileTest, RelativeNamesResolveAgainstTheListsFolder) {
    AddMedia({"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"});
    host.folders.insert("D:\\music\\");
    host.files["D:\\music\\list.m3u"] = "a.mp3\r\n\r\nsub\\b.mp3\r\n";
    list.OpenMediaPath("D:\\music\\list.m3u");
    EXPECT_EQ(Loaded(), (Paths{"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"}))
        << "the blank line does not add the folder";
}

TEST_F(ListFileTest, AListThatIncludesItselfIsReadOnce) {
    AddMedia({"C:\\m\\x.mp3", "C:\\m\\y.mp3", "C:\\m\\z.mp3"});
    host.files["C:\\l\\self.m3u"] = "C:\\m\\x.mp3\r\nC:\\L\\SELF.M3U\r\nC:\\m\\y.mp3\r\n";
    list.LoadPlaylistFile("C:\\l\\self.m3u");
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3"}));
    EXPECT_EQ(host.reads["C:\\L\\SELF.M3U"], 0);

    // a names b, b names a again (spelled through "."), and z.
    list.ClearPlaylist();
    host.files["C:\\l\\a.m3u"] = "C:\\m\\x.mp3\r\nC:\\l\\b.m3u\r\n";
    host.files["C:\\l\\b.m3u"] = "C:\\m\\y.mp3\r\nC:\\l\\.\\a.m3u\r\nC:\\m\\z.mp3\r\n";
    list.LoadPlaylistFile("C:\\l\\a.m3u");
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3", "C:\\m\\z.mp3"}));
    EXPECT_EQ(host.reads["C:\\l\\a.m3u"], 1);
    EXPECT_EQ(host.reads["C:\\l\\b.m3u"], 1);
}

TEST_F(ListFileTest, OneOpeningReadsEachListOnceHoweverOftenItIsNamed) {
    // Each of the lists 0 to 2 names the next ten times; list 3 names ten files.
    host.allPathsExist = true;
    host.logging = false;
    for (int level = 0; level < 3; ++level) {
        std::string text;
        for (int i = 0; i < 10; ++i) text += "C:\\l\\" + std::to_string(level + 1) + ".m3u\r\n";
        host.files["C:\\l\\" + std::to_string(level) + ".m3u"] = text;
    }
    Paths media;
    for (int i = 0; i < 10; ++i) media.push_back("C:\\m\\" + std::to_string(i) + ".mp3");
    host.files["C:\\l\\3.m3u"] = PlaylistFileText(media);

    list.LoadPlaylistFile("C:\\l\\0.m3u");
    EXPECT_EQ(Loaded(), media);
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(host.reads["C:\\l\\" + std::to_string(level) + ".m3u"], 1) << level;

    list.LoadPlaylistFile("C:\\l\\0.m3u");
    EXPECT_EQ(list.Count(), 20) << "the next opening reads the lists again";
}

TEST_F(ListFileTest, OneOpeningAddsAtMostTheBoundAcrossItsLists) {
    host.allPathsExist = true;
    host.logging = false;
    const int half = Playliste::kMaxEntriesPerOpening / 2 + 10;
    for (const char* name : {"a", "b"}) {
        Paths paths;
        for (int i = 0; i < half; ++i) paths.push_back(std::string("C:\\") + name + std::to_string(i));
        host.files[std::string("C:\\l\\") + name + ".m3u"] = PlaylistFileText(paths);
    }
    host.files["C:\\l\\both.m3u"] = "C:\\l\\a.m3u\r\nC:\\l\\b.m3u\r\n";
    list.LoadPlaylistFile("C:\\l\\both.m3u");
    EXPECT_EQ(list.Count(), Playliste::kMaxEntriesPerOpening);
    EXPECT_EQ(host.bulkStarts, host.bulkEnds);
}

TEST_F(ListFileTest, ANestedLoadTellsTheWindowOfOneBulkChange) {
    AddMedia({"C:\\m\\x.mp3", "C:\\m\\y.mp3"});
    host.files["C:\\l\\outer.m3u"] = "C:\\m\\x.mp3\r\nC:\\l\\inner.m3u\r\nC:\\m\\gone.mp3\r\n";
    host.files["C:\\l\\inner.m3u"] = "C:\\m\\y.mp3\r\n";
    int bulkStartsDuringLoad = -1;
    host.onPendingEvents = [&] { bulkStartsDuringLoad = host.bulkStarts; };
    list.LoadPlaylistFile("C:\\l\\outer.m3u");
    EXPECT_EQ(bulkStartsDuringLoad, 1);
    EXPECT_EQ(host.bulkStarts, 1);
    EXPECT_EQ(host.bulkEnds, 1);
    EXPECT_EQ(host.bulkExpected, 3);
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3"}));
}

TEST_F(ListFileTest, UnreadableAndGarbageListsAddNothing) {
    list.LoadPlaylistFile("C:\\l\\missing.m3u");
    EXPECT_EQ(host.bulkStarts, 0);

    std::mt19937 bytes(7);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) c = static_cast<char>(bytes());
    garbage += ":\\";
    garbage += std::string(1 << 20, 'x');  // one huge line without an end
    host.files["C:\\l\\garbage.m3u"] = garbage;
    list.LoadPlaylistFile("C:\\l\\garbage.m3u");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(host.bulkStarts, host.bulkEnds);
}

TEST_F(ListFileTest, SavingWritesTheExactBytesUnderAnM3uName) {
    AddMedia({"C:\\m\\a.mp3", "C:\\m\\b.wav"});
    list.OpenMediaPath("C:\\m\\a.mp3");
    list.OpenMediaPath("C:\\m\\b.wav");
    std::string name = "C:\\l\\mine";
    ASSERT_TRUE(list.SavePlaylistFile(name));
    EXPECT_EQ(name, "C:\\l\\mine.m3u");
    EXPECT_EQ(host.files[name], "C:\\m\\a.mp3\nC:\\m\\b.wav\n\r\n");

    std::string upper = "C:\\l\\MINE.M3U";
    ASSERT_TRUE(list.SavePlaylistFile(upper));
    EXPECT_EQ(upper, "C:\\l\\MINE.M3U");

    list.ClearPlaylist();
    list.LoadPlaylistFile(name);
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\a.mp3", "C:\\m\\b.wav"})) << "what is saved reads back";
}

TEST_F(ListFileTest, AFailedSaveIsReportedAndKeepsTheOldList) {
    host.files["C:\\l\\old.m3u"] = "C:\\m\\old.mp3\n\r\n";
    list.OpenMediaPath("C:\\m\\new.mp3");
    host.writesFail = true;
    std::string name = "C:\\l\\old.m3u";
    EXPECT_FALSE(list.SavePlaylistFile(name));
    EXPECT_EQ(host.files["C:\\l\\old.m3u"], "C:\\m\\old.mp3\n\r\n");
}

}  // namespace
}  // namespace tivolane
