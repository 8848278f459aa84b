// A video's subtitle files found on the real file system: wide names with
// accents, folders and files told apart, subfolders in any case.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "player/video/subtitle_files_win.h"
#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

// Takes the names by value and sorts that copy, so the checks below do not depend on the order in
// which the file system lists entries.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::ranges::sort(names);
    return names;
}

TEST(SystemFolderListing, ListsFilesAndFoldersApartWithWideNames) {
    PlaylistTempFolder temp;
    std::filesystem::create_directories(temp.Path(L"SUBS"));
    // A folder whose name ends in ".srt": FileNames must leave it out and FolderNames must list
    // it, even though it looks like a subtitle file.
    std::filesystem::create_directories(temp.Path(L"D\u00e9j\u00e0.srt"));
    temp.Write(L"\u00c9t\u00e9.avi", "");
    temp.Write(L"\u00c9t\u00e9.fr.srt", "1");
    temp.Write(L"SUBS\\\u00c9t\u00e9.EN.srt", "1");
    temp.Write(L"\u65e5\u672c.srt", "1");

    SystemFolderListing listing;
    std::string folder = temp.Utf8(L"");
    // The listing calls below join names straight onto this string, as in folder + "Missing.srt",
    // so the folder must end with a backslash.
    if (!folder.ends_with("\\")) folder += "\\";
    EXPECT_EQ(Sorted(listing.FileNames(folder)),
              (std::vector<std::string>{"\xC3\x89t\xC3\xA9.avi", "\xC3\x89t\xC3\xA9.fr.srt",
                                        "\xE6\x97\xA5\xE6\x9C\xAC.srt"}));
    EXPECT_EQ(Sorted(listing.FolderNames(folder)),
              (std::vector<std::string>{"D\xC3\xA9j\xC3\xA0.srt", "SUBS"}));
    EXPECT_EQ(listing.FileSize(folder + "\xC3\x89t\xC3\xA9.fr.srt"), 1u);
    // An empty file gives a size of 0, which is kept apart from the std::nullopt that a missing
    // file gives on the next line.
    EXPECT_EQ(listing.FileSize(folder + "\xC3\x89t\xC3\xA9.avi"), 0u);
    EXPECT_EQ(listing.FileSize(folder + "Missing.srt"), std::nullopt);
    EXPECT_TRUE(listing.FileNames(folder + "Missing\\").empty());
    EXPECT_TRUE(listing.FolderNames(folder + "Missing\\").empty());

    // Expected: the ".fr.srt" beside the video, then the ".EN.srt" in the SUBS subfolder. "日本.srt"
    // does not share the video's stem and is not returned. This list is compared unsorted.
    EXPECT_EQ(FindSubtitleFiles(folder + "\xC3\x89t\xC3\xA9.avi", listing),
              (std::vector<std::string>{folder + "\xC3\x89t\xC3\xA9.fr.srt",
                                        folder + "SUBS\\\xC3\x89t\xC3\xA9.EN.srt"}));
}

}  // namespace
}  // namespace tivolane
