// The entry's subtitles: which file shows, how it is read, and the cues
// handed to the view as the position moves, with the files, the folders
// and the view faked.
#include "player/video/subtitle_track.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "player/core/trace.h"
#include "tests/unit/latin1_code_page.h"

namespace tivolane {
namespace {

// Files by full path; a folder lists what lies directly in it.
class FakeDisk final : public FileSystem, public FolderListing {
  public:
    // A path exists exactly when it is a key of files.
    bool PathExists(const std::string& path) override { return files.count(path) > 0; }
    // Fails for paths missing from files or listed in unreadable, so a file can be listed by
    // FileNames yet fail to read.
    std::optional<std::string> ReadFileBytes(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end() || unreadable.count(path)) return std::nullopt;
        return found->second;
    }
    bool WriteFileReplacing(const std::string&, const std::string&) override { return false; }
    // Direct files only: the rest of the path after the folder must hold no further backslash. So
    // C:\films\Subs\clip.en.srt is not a file of C:\films\.
    std::vector<std::string> FileNames(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files) {
            const std::string rest = Inside(path, folder);
            if (!rest.empty() && rest.find('\\') == std::string::npos) names.push_back(rest);
        }
        return names;
    }
    std::optional<uint64_t> FileSize(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        // An entry in sizes overrides the byte count. This lets a test report a small size for a
        // file whose bytes are over the limit.
        return sizes.count(path) ? sizes[path] : found->second.size();
    }
    // Gives the first path part below the folder once per file found under it, so a folder holding
    // two files is named twice.
    std::vector<std::string> FolderNames(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files) {
            const std::string rest = Inside(path, folder);
            const size_t slash = rest.find('\\');
            if (slash != std::string::npos) names.push_back(rest.substr(0, slash));
        }
        return names;
    }
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;       // listed, but reading them fails
    std::map<std::string, uint64_t> sizes;  // a size told other than the bytes'

  private:
    // Empty when the path does not start with the folder; rfind from position 0 can only match at
    // the start.
    static std::string Inside(const std::string& path, const std::string& folder) {
        return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : std::string();
    }
};

class RecordedView final : public SubtitleView {
  public:
    void ShowCues(const std::vector<const SubtitleCue*>& cues) override {
        std::string text;
        // All the cues shown at once go into one "show" record, their plain texts joined with " |
        // ".
        for (const SubtitleCue* cue : cues) text += (text.empty() ? "" : " | ") + cue->PlainText();
        calls.push_back("show " + text);
    }
    void HideCues() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// A trace line as the sink gets it.
std::string Line(std::string_view event, std::string_view detail = {}) {
    return FormatTraceLine(event, detail);
}

constexpr char kVideo[] = "C:\\films\\clip.avi";
constexpr char kFrench[] = "C:\\films\\clip.fr.srt";
// Lies in a Subs subfolder, so it is found after the French file in the video's own folder.
constexpr char kEnglish[] = "C:\\films\\Subs\\clip.en.srt";
// "Déjà là, ça va ?" in Windows-1252 (Latin-1 for these letters).
constexpr char kFrenchText[] =
    "1\r\n00:00:02,000 --> 00:00:06,000\r\nD\xE9j\xE0 l\xE0, \xE7"
    "a va ?\r\n\r\n2\r\n00:00:08,000 --> 00:00:09,000\r\nEncore\r\n";
// Starts with the UTF-8 mark and uses LF line ends, unlike the French file's Windows-1252 bytes
// with CR LF ends.
constexpr char kEnglishText[] =
    "\xEF\xBB\xBF"
    "1\n00:00:02,500 --> 00:00:05,000\nAlready there, all right?\n";

class SubtitleTrackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTraceSink([this](const std::string& line) { trace.push_back(line); });
        disk.files[kVideo] = "";
        disk.files[kFrench] = kFrenchText;
        disk.files[kEnglish] = kEnglishText;
    }
    // Clears the sink, whose lambda captures this fixture, before the fixture goes away.
    void TearDown() override { SetTraceSink(nullptr); }
    // The trace lines since the last look.
    std::vector<std::string> Trace() { return std::exchange(trace, {}); }
    std::vector<std::string> Calls() { return std::exchange(view.calls, {}); }

    FakeDisk disk;
    Latin1CodePage ansi;
    RecordedView view;
    // Declared after disk, ansi and view so that they exist when the track is built from them. The
    // disk serves both as FileSystem and as FolderListing.
    SubtitleTrack track{{disk, disk, ansi, view}};
    std::vector<std::string> trace;
};

TEST_F(SubtitleTrackTest, TheFirstFileFoundShowsItsCuesOnlyWhenTheyChange) {
    track.VideoStarted(kVideo);
    EXPECT_EQ(track.SubtitleFiles(), (std::vector<std::string>{kFrench, kEnglish}));
    EXPECT_EQ(track.ShownSubtitle(), 0);
    // The loaded line carries the path and the number of cues read, 2 here.
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{Line("subtitles loaded", std::string(kFrench) + " 2")}));

    // Play, pause, a seek back and a frame step: the view hears of changes only.
    for (const double position : {0.0, 1.999, 2.0, 2.5, 5.999, 6.0, 7.0, 3.0, 3.04, 8.5, 0.5})
        track.Follow(position);
    // Position 2.0 shows the cue (its start is included), and 2.5 and 5.999 change nothing. At 6.0
    // the cue hides (its end is excluded) and 7.0 stays hidden. After the seek back, 3.0 shows the
    // first cue again and 3.04 stays. Then 8.5 shows Encore and 0.5 hides it: five calls for
    // eleven positions.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show Déjà là, ça va ?", "hide",
                                                 "show Déjà là, ça va ?", "show Encore", "hide"}));
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"subtitle shown Déjà là, ça va ?", "subtitle hidden",
                                        "subtitle shown Déjà là, ça va ?", "subtitle shown Encore",
                                        "subtitle hidden"}));
}

TEST_F(SubtitleTrackTest, AChoiceHidesAtOnceAndTheNewFileShowsAtTheNextTick) {
    track.VideoStarted(kVideo);
    track.Follow(3);
    Calls();
    Trace();
    // Choosing another file hides whatever was showing at once; the English cue at 3 s appears
    // only with the next Follow.
    track.ChooseSubtitle(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hide"}));
    track.Follow(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show Already there, all right?"}))
        << "UTF-8 behind a mark";
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"subtitle hidden",
                                        Line("subtitles loaded", std::string(kEnglish) + " 1"),
                                        "subtitle shown Already there, all right?"}));

    track.ChooseSubtitle(-1);
    track.Follow(3);
    EXPECT_EQ(track.ShownSubtitle(), -1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hide"}));
    // Only two files were found, so 2 and 99 lie past them and -2 lies before them; each leaves no
    // file shown.
    for (const int outside : {-2, 2, 99}) {
        track.ChooseSubtitle(outside);
        EXPECT_EQ(track.ShownSubtitle(), -1) << outside;
    }
}

TEST_F(SubtitleTrackTest, AFileThatCannotBeShownIsRefusedAndStaysListed) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the file cannot be read
        const char* reason;
    };
    // A file of blank lines one byte over the most a subtitle file may hold.
    const std::string tooLarge(kMostSubtitleFileBytes + 1, '\n');
    // Each case is refused with its reason, yet index 0 stays the shown file and nothing is drawn.
    // Choosing index 1 must still show the English file.
    const Case cases[] = {
        {"unreadable", std::nullopt, "unreadable"},
        {"not SubRip", "[Script Info]\nTitle: other\n", "not SubRip"},
        {"empty", "", "not SubRip"},
        {"too large", tooLarge, "too large"},
        {"too large once read (it grew)", tooLarge, "too large"},
    };
    for (const Case& c : cases) {
        // An unreadable file still needs a key in files so that FileNames lists it.
        disk.files[kFrench] = c.bytes.value_or("");
        disk.sizes.clear();
        // A reported size of 10 is far below the limit, so only a check on the bytes actually read
        // can refuse this file.
        if (std::string_view(c.name).ends_with("(it grew)")) disk.sizes[kFrench] = 10;
        disk.unreadable.clear();
        if (!c.bytes) disk.unreadable.insert(kFrench);
        track.VideoStarted(kVideo);
        track.Follow(3);
        EXPECT_EQ(Trace(), (std::vector<std::string>{
                               Line("subtitles refused", std::string(kFrench) + " " + c.reason)}))
            << c.name;
        EXPECT_EQ(track.ShownSubtitle(), 0) << c.name;
        EXPECT_TRUE(Calls().empty()) << c.name;
        track.ChooseSubtitle(1);
        track.Follow(3);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"show Already there, all right?"}))
            << c.name << ": the other file still shows";
        // Clear resets the track so the next case's VideoStarted starts from nothing.
        track.Clear();
        Trace();
        Calls();
    }
}

TEST_F(SubtitleTrackTest, ADroppedFileIsAddedOnceAndShown) {
    disk.files.erase(kFrench);
    disk.files.erase(kEnglish);
    disk.files["D:\\elsewhere\\mine.SRT"] = "1\n00:00:01,000 --> 00:00:04,000\n<i>Dropped</i>\n";
    track.AddFile("D:\\elsewhere\\mine.SRT");
    EXPECT_TRUE(track.SubtitleFiles().empty()) << "no video plays";

    track.VideoStarted(kVideo);
    EXPECT_TRUE(track.SubtitleFiles().empty());
    track.Follow(2);
    EXPECT_TRUE(Calls().empty()) << "a video without subtitles draws nothing";
    // Dropping the same path twice lists it once and makes it the shown file, index 0.
    for (int drop = 0; drop < 2; ++drop) track.AddFile("D:\\elsewhere\\mine.SRT");
    EXPECT_EQ(track.SubtitleFiles(), (std::vector<std::string>{"D:\\elsewhere\\mine.SRT"}));
    EXPECT_EQ(track.ShownSubtitle(), 0);
    track.Follow(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show Dropped"}));

    // A sound entry follows: nothing listed, the cue gone.
    track.Clear();
    EXPECT_TRUE(track.SubtitleFiles().empty());
    // Clear empties the list and hides the shown cue at once, so the next Follow draws nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hide"}));
    track.Follow(2);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SubtitleTrackTest, AFileAtTheMostASubtitleFileHoldsIsRead) {
    // Pads the French text with newlines to exactly kMostSubtitleFileBytes, so the limit itself is
    // accepted while one byte more is refused.
    disk.files[kFrench] = std::string(kFrenchText) +
                          std::string(kMostSubtitleFileBytes - std::strlen(kFrenchText), '\n');
    track.VideoStarted(kVideo);
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{Line("subtitles loaded", std::string(kFrench) + " 2")}));
}

// The next entry's start: the cues of the one before go at once, and a
// file dropped before the start is over shows with the new entry.
TEST_F(SubtitleTrackTest, AnEntrysStartClearsTheCuesAndKeepsWhatIsDroppedMeanwhile) {
    const std::string next = "C:\\films\\next.avi";
    const std::string dropped = "D:\\elsewhere\\next.srt";
    disk.files[next] = "";
    disk.files[dropped] = "1\n00:00:00,000 --> 00:00:04,000\nFor the next one\n";
    track.VideoStarted(kVideo);
    track.Follow(8.5);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show Encore"}));

    // EntryStarting hides at once, and Follow calls before the next VideoStarted show nothing from
    // the previous video's cues.
    track.EntryStarting();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hide"}));
    track.Follow(2.5);  // the position of the entry being started
    EXPECT_TRUE(Calls().empty()) << "the cues of the entry before stay away";
    // Drops made between EntryStarting and VideoStarted are held, not listed, and are added once
    // when the video starts. With no file of its own, next.avi then shows the dropped one at index
    // 0.
    for (int drop = 0; drop < 2; ++drop) track.AddFile(dropped);
    EXPECT_TRUE(track.SubtitleFiles().empty());
    Trace();

    track.VideoStarted(next);
    EXPECT_EQ(track.SubtitleFiles(), (std::vector<std::string>{dropped}));
    EXPECT_EQ(track.ShownSubtitle(), 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{Line("subtitles loaded", dropped + " 1")}));
    track.Follow(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show For the next one"}));

    // Dropped while the video before's own file is found: the dropped one shows.
    track.EntryStarting();
    track.AddFile(dropped);
    track.VideoStarted(kVideo);
    // The held drop goes after the video's own files and becomes the shown one, index 2.
    EXPECT_EQ(track.SubtitleFiles(), (std::vector<std::string>{kFrench, kEnglish, dropped}));
    EXPECT_EQ(track.ShownSubtitle(), 2);

    // A sound entry started meanwhile: the drop goes with nothing.
    track.EntryStarting();
    track.AddFile(dropped);
    // Clear in between discards the held drop, so next.avi starts with nothing listed.
    track.Clear();
    track.VideoStarted(next);
    EXPECT_TRUE(track.SubtitleFiles().empty());
}

TEST_F(SubtitleTrackTest, APositionBeyondReasonShowsNothingInsteadOfFailing) {
    track.VideoStarted(kVideo);
    // Negative, huge, NaN and infinite positions must neither fail nor draw; -5 s lies before
    // every cue.
    for (const double position : {-5.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()})
        track.Follow(position);
    EXPECT_TRUE(Calls().empty());
}

TEST(SubtitleName, EndsInSrtInAnyCase) {
    // A name must come before ".srt", in any letter case. So ".srt" and "srt" are refused, as is
    // ".srt" followed by another extension.
    for (const auto& [path, subtitle] : {std::pair{"C:\\a\\b.srt", true},
                                         {"b.SRT", true},
                                         {"b.Srt", true},
                                         {".srt", false},
                                         {"b.srt.avi", false},
                                         {"b.sr", false},
                                         {"", false},
                                         {"srt", false}})
        EXPECT_EQ(IsSubtitleName(path), subtitle) << path;
}

}  // namespace
}  // namespace tivolane
