/*
 * Tests how a video's subtitle files are found and labelled, with folders served from a table by
 * FakeFolders. FindSubtitleFiles lists the video's own folder and some of its subfolders through
 * the FolderListing, and returns full paths in the order the cases fix. A path without a usable
 * folder must list nothing at all.
 */
#include "player/video/subtitle_files.h"

#include <gtest/gtest.h>

#include <map>

namespace tivolane {
namespace {

// Folders as a table: each folder path (ending in "\") with its files, and
// subfolders as entries of their own.
class FakeFolders final : public FolderListing {
  public:
    explicit FakeFolders(std::map<std::string, std::vector<std::string>> files)
        : files_(std::move(files)) {}
    std::vector<std::string> FileNames(const std::string& folder) override {
        asked.push_back(folder);
        const auto found = files_.find(folder);
        return found == files_.end() ? std::vector<std::string>{} : found->second;
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, files] : files_) {
            if (path.size() > folder.size() && path.starts_with(folder) &&
                path.find('\\', folder.size()) == path.size() - 1) {
                names.push_back(path.substr(folder.size(), path.size() - folder.size() - 1));
            }
        }
        return names;
    }
    // Finding the files asks no size.
    std::optional<uint64_t> FileSize(const std::string&) override { return std::nullopt; }
    // Every folder FileNames was asked for, in order, so a test can clear it and then check that
    // no listing happened.
    std::vector<std::string> asked;

  private:
    std::map<std::string, std::vector<std::string>> files_;
};

// In each folder the name with no tag comes first, then the others by name ignoring case:
// clip.avi.srt, clip.en.srt, Clip.FR.srt. The own folder comes before SUBS, which comes before
// subtitles. Other is not looked in, and the .txt and .sub files are skipped.
TEST(FindSubtitleFiles, OwnFolderThenSubsThenSubtitlesPlainFirstThenByName) {
    FakeFolders folders({
        {"C:\\V\\",
         {"clip.avi", "Clip.FR.srt", "clip.en.srt", "clip.srt", "clip.french.srt", "clip.pt-BR.srt",
          "clip.avi.srt", "clip.txt", "clip.fr.sub"}},
        {"C:\\V\\subtitles\\", {"clip.de.SRT", "CLIP.srt"}},
        {"C:\\V\\SUBS\\", {"clip.es.srt"}},
        {"C:\\V\\Other\\", {"clip.it.srt"}},
    });
    EXPECT_EQ(
        FindSubtitleFiles("C:\\V\\clip.avi", folders),
        (std::vector<std::string>{"C:\\V\\clip.srt", "C:\\V\\clip.avi.srt", "C:\\V\\clip.en.srt",
                                  "C:\\V\\Clip.FR.srt", "C:\\V\\clip.french.srt",
                                  "C:\\V\\clip.pt-BR.srt", "C:\\V\\SUBS\\clip.es.srt",
                                  "C:\\V\\subtitles\\CLIP.srt", "C:\\V\\subtitles\\clip.de.SRT"}));
}

// For Film.avi, Film.Extended.srt belongs to Film.Extended.avi and Film.mkv.srt belongs to
// Film.mkv. Names with two tags, a one-letter or digit tag, an empty tag or no dot after the name
// are skipped, which leaves Film.fr.srt.
TEST(FindSubtitleFiles, FilesOfOtherVideosAndOtherNamesAreNotTaken) {
    FakeFolders folders(
        {{"D:\\Films\\",
          {"Film.avi", "Film.Extended.avi", "Film.Extended.srt", "Film.mkv", "Film.mkv.srt",
           "Film2.srt", "Film.en.fr.srt", "Film.e.srt", "Film.x1.srt", "Film..srt", "Film.srt.bak",
           "Filmfr.srt", "Film.fr.srt", "Film.Extended.fr.srt"}}});
    EXPECT_EQ(FindSubtitleFiles("D:\\Films\\Film.avi", folders),
              (std::vector<std::string>{"D:\\Films\\Film.fr.srt"}));
    EXPECT_EQ(FindSubtitleFiles("D:\\Films\\Film.Extended.avi", folders),
              (std::vector<std::string>{"D:\\Films\\Film.Extended.srt",
                                        "D:\\Films\\Film.Extended.fr.srt"}));
}

TEST(FindSubtitleFiles, NamesWithDotsAndPathsWithoutAFolder) {
    FakeFolders folders(
        {{"E:\\", {"my.film.2.mpg", "my.film.2.srt", "my.film.2.it.srt", "noext.srt"}}});
    // The base name ends at the last dot, so my.film.2.mpg looks for my.film.2.srt and tagged
    // forms of it. A path with no extension uses its whole file name.
    EXPECT_EQ(FindSubtitleFiles("E:\\my.film.2.mpg", folders),
              (std::vector<std::string>{"E:\\my.film.2.srt", "E:\\my.film.2.it.srt"}));
    EXPECT_EQ(FindSubtitleFiles("E:\\noext", folders), (std::vector<std::string>{"E:\\noext.srt"}));
    folders.asked.clear();
    for (const char* path : {"clip.avi", "http://host/V\\clip.avi", "", "E:\\"}) {
        EXPECT_TRUE(FindSubtitleFiles(path, folders).empty()) << path;
    }
    EXPECT_TRUE(folders.asked.empty());
}

TEST(FindSubtitleFiles, MissingFoldersGiveNothing) {
    FakeFolders folders({});
    EXPECT_TRUE(FindSubtitleFiles("C:\\Gone\\clip.avi", folders).empty());
}

TEST(SubtitleFileLabel, TheFileNameAlone) {
    EXPECT_EQ(SubtitleFileLabel("C:\\V\\Subs\\clip.fr.srt"), "clip.fr.srt");
    EXPECT_EQ(SubtitleFileLabel("clip.srt"), "clip.srt");
}

}  // namespace
}  // namespace tivolane
