/*
 * Tests M3U list reading and writing in two layers. The first layer covers the pure functions:
 * PlaylistFileEntries turns list text into paths, PlaylistFileText and PlaylistFileBytes turn
 * paths into the text and bytes that are written, WithListExtension fixes the saved name, and
 * ListPathKey compares list paths. The ListFileTest fixture then drives a Playliste against
 * FakePlaylistHost, whose files map serves as the disk and whose reads and bulk counters record
 * what the list did. Several cases read back what was just written, so the writer's choice of
 * encoding is always checked against the reader.
 */
#include "player/playlist/m3u.h"

#include <gtest/gtest.h>

#include <random>

#include "player/playlist/playlist.h"
#include "tests/unit/playlist_fake_host.h"

namespace tivolane {
namespace {

using Paths = std::vector<std::string>;

// Every case is parsed as C:\l\list.m3u. CR, LF and CRLF each end a line, and empty lines between
// them vanish, so "\n\r" between two names still gives exactly two names.
TEST(PlaylistFileEntries, LineEnds) {
    const std::pair<const char*, Paths> cases[] = {
        {"C:\\a.mp3\r\nC:\\b.mp3\r\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\rC:\\b.mp3\r", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"C:\\a.mp3\nC:\\b.mp3", {"C:\\a.mp3", "C:\\b.mp3"}},  // a last line needs no end
        {"C:\\a.mp3\r\nC:\\b.mp3", {"C:\\a.mp3", "C:\\b.mp3"}},
        // Mixed line ends: no name is lost or joined to the next.
        {"C:\\a.mp3\nC:\\b.mp3\r\nC:\\c.mp3\rC:\\d.mp3\n",
         {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3", "C:\\d.mp3"}},
        {"C:\\a.mp3\n\rC:\\b.mp3", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"\nC:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        {"\r\n\r\nC:\\a.mp3\r\n\r\n", {"C:\\a.mp3"}},                // blank lines are left out
        {"#EXTM3U\r\n#EXTINF:3,A\r\nC:\\a.mp3\r\n", {"C:\\a.mp3"}},  // comments
        {"#EXTM3U\n\t #EXTINF:3,A\nC:\\a.mp3\n", {"C:\\a.mp3"}},     // indented
        // Only those two are comments: any other line may name a file.
        {"#EXTM3U\r\n# 1.mp3\r\n#EXT-X-ENDLIST\r\n", {"C:\\l\\# 1.mp3", "C:\\l\\#EXT-X-ENDLIST"}},
        {"", {}},
        {"\r\n", {}},
    };
    // PrintToString escapes the CR and LF characters, so a failure shows which case broke.
    for (const auto& [text, paths] : cases) {
        EXPECT_EQ(PlaylistFileEntries(text, "C:\\l\\list.m3u"), paths)
            << testing::PrintToString(std::string(text));
    }
}

// A relative name is joined to the list's folder only when no entry line is whole in itself. One
// line such as E:\b.mp3 or \\srv\b.mp3 leaves every line as written. The join is plain
// concatenation: "\a.mp3" becomes "D:\music\" + "\a.mp3", with a doubled backslash.
TEST(PlaylistFileEntries, RelativeNamesOnlyWhenNoLineNamesAPlaceWhole) {
    const std::pair<const char*, Paths> cases[] = {
        {"a.mp3\r\nsub\\b.mp3\r\n", {"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"}},
        {"a.mp3\r\nE:\\b.mp3\r\n", {"a.mp3", "E:\\b.mp3"}},
        // Network shares and drives with forward slashes, as other programs
        // write them, are names of their own too.
        {"\\\\srv\\share\\a.mp3\r\n\\\\srv\\b.mp3\r\n",
         {"\\\\srv\\share\\a.mp3", "\\\\srv\\b.mp3"}},
        {"C:/music/a.mp3\nc:/b.mp3\n", {"C:/music/a.mp3", "c:/b.mp3"}},
        {"a.mp3\n\\\\srv\\b.mp3\n", {"a.mp3", "\\\\srv\\b.mp3"}},
        // Neither the root of a drive, nor a drive's own folder, nor a
        // scheme or a digit before the colon names a place whole.
        {"\\a.mp3\nC:a.mp3\nhttp://h/a.mp3\n1:/a.mp3\n",
         {"D:\\music\\\\a.mp3", "D:\\music\\C:a.mp3", "D:\\music\\http://h/a.mp3",
          "D:\\music\\1:/a.mp3"}},
        // A title may hold a drive; it says nothing of the names.
        {"#EXTM3U\r\n#EXTINF:3,C:\\x\r\na.mp3\r\n", {"D:\\music\\a.mp3"}},
    };
    for (const auto& [text, paths] : cases) {
        EXPECT_EQ(PlaylistFileEntries(text, "D:\\music\\list.m3u"), paths)
            << testing::PrintToString(std::string(text));
    }
    // A list path with no folder part leaves relative names as they are.
    EXPECT_EQ(PlaylistFileEntries("a.mp3\n", "list.m3u"), (Paths{"a.mp3"}));
}

// Each path ends with a bare LF and the text closes with one CRLF, so an empty list is just
// "\r\n". The UTF-8 bytes of a name pass through untouched.
TEST(PlaylistFileText, EachPathThenLfThenCrLf) {
    EXPECT_EQ(PlaylistFileText({"C:\\a.mp3", "D:\\b c\\\xC3\xA9.wav"}),
              "C:\\a.mp3\nD:\\b c\\\xC3\xA9.wav\n\r\n");
    EXPECT_EQ(PlaylistFileText({}), "\r\n");
}

// Only .m3u and .m3u8 count as present, in any case. Anything else, even .m3u.txt or an empty
// path, gets ".m3u" appended.
TEST(WithListExtension, AddedUnlessPresentInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\l\\mine", "C:\\l\\mine.m3u"},
        {"C:\\l\\mine.M3U", "C:\\l\\mine.M3U"},
        {"C:\\l\\mine.m3u", "C:\\l\\mine.m3u"},
        {"C:\\l\\mine.m3u8", "C:\\l\\mine.m3u8"},
        {"C:\\l\\mine.M3u8", "C:\\l\\mine.M3u8"},
        {"C:\\l\\mine.m3u.txt", "C:\\l\\mine.m3u.txt.m3u"},
        {"C:\\l\\mine.m3u9", "C:\\l\\mine.m3u9.m3u"},
        {"", ".m3u"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(WithListExtension(path), expected);
}

// The code page is Latin-1 (tests/unit/latin1_code_page.h).
TEST(PlaylistFileBytes, AnsiWhenEveryNameFitsElseUtf8) {
    // This name holds characters above U+00FF, so it cannot be written in the Latin-1 code page.
    const std::string cyrillic = "C:\\\xD0\x9C\xD0\xBE\xD0\xB9.wav";
    // Each case gives the paths, the list's name (its extension picks the rules) and the exact
    // bytes that must be written.
    const struct {
        const char* what;
        Paths paths;
        const char* listPath;
        std::string bytes;
    } cases[] = {
        {"every name fits",
         {"C:\\a.mp3", "C:\\\xC3\xA9t\xC3\xA9.wav"},
         "C:\\l.m3u",
         "C:\\a.mp3\nC:\\\xE9t\xE9.wav\n\r\n"},
        {"one name does not fit",
         {"C:\\a.mp3", cyrillic},
         "C:\\l.m3u",
         "\xEF\xBB\xBF"
         "C:\\a.mp3\n" +
             cyrillic + "\n\r\n"},
        // "\xC3\xA9" in the code page would read back as one UTF-8 letter.
        {"ANSI bytes that read as UTF-8",
         {"C:\\\xC3\x83\xC2\xA9.wav"},
         "C:\\l.m3u",
         "\xEF\xBB\xBF"
         "C:\\\xC3\x83\xC2\xA9.wav\n\r\n"},
        {"a .m3u8 list has no mark", {cyrillic}, "C:\\l.M3U8", cyrillic + "\n\r\n"},
        {"a first name starting with the mark's character",
         {"\xEF\xBB\xBF"
          "C:\\a.wav"},
         "C:\\l.m3u8",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "C:\\a.wav\n\r\n"},
        {"a .m3u8 list is UTF-8 even when it fits",
         {"C:\\\xC3\xA9.wav"},
         "C:\\l.m3u8",
         "C:\\\xC3\xA9.wav\n\r\n"},
    };
    // A .m3u list is written in ANSI only when every name converts and cannot be mistaken for
    // UTF-8; otherwise it gets the UTF-8 mark. A .m3u8 list is always UTF-8 without a mark, unless
    // the first name itself begins with the mark's bytes. A mark is then added so the reader
    // strips that one and keeps the name whole.
    Latin1CodePage ansi;
    for (const auto& c : cases) {
        EXPECT_EQ(PlaylistFileBytes(c.paths, c.listPath, ansi), c.bytes) << c.what;
        // Decoding the written bytes and parsing them must give back the very same paths, mark
        // bytes included.
        EXPECT_EQ(PlaylistFileEntries(DecodeText(c.bytes, ansi), c.listPath), c.paths) << c.what;
    }
}

// Keys ignore letter case, slash direction, "." and ".." parts and doubled separators. A leading
// "\\" still keeps a share apart from a relative name.
TEST(ListPathKey, SpellingsOfOnePathMeet) {
    EXPECT_EQ(ListPathKey("C:\\Lists\\A.M3U"), ListPathKey("c:/lists/a.m3u"));
    EXPECT_EQ(ListPathKey("C:\\lists\\.\\sub\\..\\a.m3u"), ListPathKey("C:\\lists\\a.m3u"));
    EXPECT_EQ(ListPathKey("C:\\lists\\\\a.m3u"), ListPathKey("C:\\lists\\a.m3u"));
    EXPECT_NE(ListPathKey("C:\\lists\\a.m3u"), ListPathKey("C:\\lists\\b.m3u"));
    EXPECT_NE(ListPathKey("\\\\server\\a.m3u"), ListPathKey("server\\a.m3u"));
}

// Fixture for whole list loads and saves through the fake host.
class ListFileTest : public ::testing::Test {
  protected:
    // The paths of the entries now in the list, in order.
    Paths Loaded() const {
        Paths paths;
        for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Entry(i).path);
        return paths;
    }
    // Media files are registered with empty contents; their presence in the map is what makes them
    // exist.
    void AddMedia(const Paths& paths) {
        for (const std::string& path : paths) host.files[path] = "";
    }

    // Members are built in declaration order: host needs state, and list needs both state and
    // host.Ports().
    PlayerState state;
    FakePlaylistHost host{state};
    Playliste list{state, host.Ports()};
};

// gone.mp3 is never registered, so it is skipped. ClearPlaylist before each load lets every list
// be compared on its own.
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

// The folder is registered, so a blank line turned into "D:\music\" would show up as an added
// entry.
TEST_F(ListFileTest, RelativeNamesResolveAgainstTheListsFolder) {
    AddMedia({"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"});
    host.folders.insert("D:\\music\\");
    host.files["D:\\music\\list.m3u"] = "a.mp3\r\n\r\nsub\\b.mp3\r\n";
    list.OpenMediaPath("D:\\music\\list.m3u");
    EXPECT_EQ(Loaded(), (Paths{"D:\\music\\a.mp3", "D:\\music\\sub\\b.mp3"}))
        << "the blank line does not add the folder";
}

// C:\L\SELF.M3U matches the list being read through its key, so it is neither read again nor
// added.
TEST_F(ListFileTest, AListThatIncludesItselfIsReadOnce) {
    AddMedia({"C:\\m\\x.mp3", "C:\\m\\y.mp3", "C:\\m\\z.mp3"});
    host.files["C:\\l\\self.m3u"] = "C:\\m\\x.mp3\r\nC:\\L\\SELF.M3U\r\nC:\\m\\y.mp3\r\n";
    list.LoadPlaylistFile("C:\\l\\self.m3u");
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3"}));
    EXPECT_EQ(host.reads["C:\\L\\SELF.M3U"], 0);

    // a names b, b names a again (spelled through "."), and z.
    list.ClearPlaylist();
    // The cycle a → b → a (written through ".") is cut after the first reading of each list.
    host.files["C:\\l\\a.m3u"] = "C:\\m\\x.mp3\r\nC:\\l\\b.m3u\r\n";
    host.files["C:\\l\\b.m3u"] = "C:\\m\\y.mp3\r\nC:\\l\\.\\a.m3u\r\nC:\\m\\z.mp3\r\n";
    list.LoadPlaylistFile("C:\\l\\a.m3u");
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3", "C:\\m\\z.mp3"}));
    EXPECT_EQ(host.reads["C:\\l\\a.m3u"], 1);
    EXPECT_EQ(host.reads["C:\\l\\b.m3u"], 1);
}

// Opening 0.m3u names list 3 a thousand times (10 × 10 × 10). Reading each list once yields its
// ten files only once.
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

    // The memory of lists already read lasts for one opening only. A second load appends another
    // ten entries.
    list.LoadPlaylistFile("C:\\l\\0.m3u");
    EXPECT_EQ(list.Count(), 20) << "the next opening reads the lists again";
}

TEST_F(ListFileTest, OneOpeningAddsAtMostTheBoundAcrossItsLists) {
    host.allPathsExist = true;
    host.logging = false;
    // Two lists of half the bound plus ten each go 20 over the bound together. The count must stop
    // exactly at the bound, with every bulk change started also ended.
    const int half = Playliste::kMaxEntriesPerOpening / 2 + 10;
    for (const char* name : {"a", "b"}) {
        Paths paths;
        for (int i = 0; i < half; ++i)
            paths.push_back(std::string("C:\\") + name + std::to_string(i));
        host.files[std::string("C:\\l\\") + name + ".m3u"] = PlaylistFileText(paths);
    }
    host.files["C:\\l\\both.m3u"] = "C:\\l\\a.m3u\r\nC:\\l\\b.m3u\r\n";
    list.LoadPlaylistFile("C:\\l\\both.m3u");
    EXPECT_EQ(list.Count(), Playliste::kMaxEntriesPerOpening);
    EXPECT_EQ(host.bulkStarts, host.bulkEnds);
}

// The nested list is loaded inside the outer list's single bulk change.
TEST_F(ListFileTest, ANestedLoadTellsTheWindowOfOneBulkChange) {
    AddMedia({"C:\\m\\x.mp3", "C:\\m\\y.mp3"});
    host.files["C:\\l\\outer.m3u"] = "C:\\m\\x.mp3\r\nC:\\l\\inner.m3u\r\nC:\\m\\gone.mp3\r\n";
    host.files["C:\\l\\inner.m3u"] = "C:\\m\\y.mp3\r\n";
    int bulkStartsDuringLoad = -1;
    // Called when the host is asked to process pending events during the load; it records how many
    // bulk changes had been started by then.
    host.onPendingEvents = [&] { bulkStartsDuringLoad = host.bulkStarts; };
    list.LoadPlaylistFile("C:\\l\\outer.m3u");
    EXPECT_EQ(bulkStartsDuringLoad, 1);
    EXPECT_EQ(host.bulkStarts, 1);
    EXPECT_EQ(host.bulkEnds, 1);
    // Three is the number of lines in the outer list (x, inner.m3u, gone), not the two entries
    // finally added.
    EXPECT_EQ(host.bulkExpected, 3);
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\x.mp3", "C:\\m\\y.mp3"}));
}

TEST_F(ListFileTest, UnreadableAndGarbageListsAddNothing) {
    // A list that cannot be read starts no bulk change at all.
    list.LoadPlaylistFile("C:\\l\\missing.m3u");
    EXPECT_EQ(host.bulkStarts, 0);

    // A fixed seed keeps the random bytes the same on every run. The 64 KiB of noise is followed
    // by a 1 MiB line with no end.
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
    // SavePlaylistFile takes the name by reference and rewrites it with the extension it used.
    ASSERT_TRUE(list.SavePlaylistFile(name));
    EXPECT_EQ(name, "C:\\l\\mine.m3u");
    EXPECT_EQ(host.files[name], "C:\\m\\a.mp3\nC:\\m\\b.wav\n\r\n");

    // A name that already ends in .M3U keeps its case.
    std::string upper = "C:\\l\\MINE.M3U";
    ASSERT_TRUE(list.SavePlaylistFile(upper));
    EXPECT_EQ(upper, "C:\\l\\MINE.M3U");

    list.ClearPlaylist();
    list.LoadPlaylistFile(name);
    EXPECT_EQ(Loaded(), (Paths{"C:\\m\\a.mp3", "C:\\m\\b.wav"})) << "what is saved reads back";
}

// The four names of the lists below, in UTF-8, and their list in UTF-16.
const Paths kNames = {"\xC3\x89t\xC3\xA9 \xC3\xA0 Paris.wav",
                      "\xD0\x9C\xD0\xBE\xD0\xB9 \xD1\x82\xD1\x80\xD0\xB5\xD0\xBA.wav",
                      "\xE6\x9D\xB1\xE4\xBA\xAC.wav", "\xF0\x9F\x8E\xB5 note.wav"};

// Writes the byte order mark, then each UTF-16 unit as two bytes in the chosen order. A character
// beyond U+FFFF arrives as its two surrogate units and is written as both.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Each list is opened from D:\m\, so relative names resolve to the registered files. The entry
// titles are compared with the expected names, and the #EXTINF title "C:\x" does not become an
// entry's title. In not-utf8.m3u the Latin-1 bytes of the second line make the whole list ANSI.
// The first line then decodes to a name that was never registered and is skipped.
TEST_F(ListFileTest, ListsInEveryEncodingNameTheSameFiles) {
    for (const std::string& name : kNames) host.files["D:\\m\\" + name] = "";
    // Comments, relative names and mixed line ends in each.
    const std::string utf8 = "#EXTM3U\r\n#EXTINF:3,C:\\x\r\n" + kNames[0] + "\r\n" + kNames[1] +
                             "\n" + kNames[2] + "\r" + kNames[3];
    const std::u16string utf16 =
        u"#EXTM3U\r\n#EXTINF:3,C:\\x\r\n\u00C9t\u00E9 \u00E0 Paris.wav\r\n"
        u"\u041C\u043E\u0439 \u0442\u0440\u0435\u043A.wav\n\u6771\u4EAC.wav\r\U0001F3B5 note.wav";
    const struct {
        const char* list;
        std::string bytes;
        Paths names;
    } cases[] = {
        {"utf8-mark.m3u", "\xEF\xBB\xBF" + utf8, kNames},
        {"utf8.m3u", utf8, kNames},
        {"utf8.m3u8", utf8, kNames},
        {"utf16le.m3u", Utf16(utf16, false), kNames},
        {"utf16be.m3u", Utf16(utf16, true), kNames},
        {"ansi.m3u", "#EXTM3U\n\xC9t\xE9 \xE0 Paris.wav\r\n", {kNames[0]}},
        // One byte that is not UTF-8 makes the whole list ANSI.
        {"not-utf8.m3u",
         "\xC3\x89t\xC3\xA9 \xC3\xA0 Paris.wav\r\n\xC9t\xE9 \xE0 Paris.wav\r\n",
         {kNames[0]}},
    };
    for (const auto& c : cases) {
        const std::string listPath = std::string("D:\\m\\") + c.list;
        host.files[listPath] = c.bytes;
        list.ClearPlaylist();
        list.OpenMediaPath(listPath);
        Paths titles;
        for (int i = 0; i < list.Count(); ++i) titles.push_back(list.Entry(i).title);
        EXPECT_EQ(titles, c.names) << c.list;
    }
}

// Every name here has characters beyond the code page, yet none may be written as '?'.
TEST_F(ListFileTest, NamesBeyondTheCodePageAreSavedWholeAndReadBack) {
    Paths paths;
    for (const std::string& name : kNames) {
        paths.push_back("D:\\m\\" + name);
        host.files[paths.back()] = "";
        list.OpenMediaPath(paths.back());
    }
    // name is a copy of each literal, so the extension added by the save also names the file the
    // next lines check and load.
    for (std::string name : {"D:\\l\\mine", "D:\\l\\mine.m3u8"}) {
        ASSERT_TRUE(list.SavePlaylistFile(name));
        EXPECT_EQ(host.files[name].find('?'), std::string::npos) << name;
        list.ClearPlaylist();
        list.LoadPlaylistFile(name);
        EXPECT_EQ(Loaded(), paths) << name;
    }
    // The plain .m3u got the UTF-8 mark, since not every name fits; the .m3u8 has none.
    EXPECT_TRUE(host.files["D:\\l\\mine.m3u"].starts_with("\xEF\xBB\xBF"));
    EXPECT_FALSE(host.files["D:\\l\\mine.m3u8"].starts_with("\xEF\xBB\xBF"));
}

// With writesFail set, the save must return false and leave the existing file's bytes as they
// were.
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
