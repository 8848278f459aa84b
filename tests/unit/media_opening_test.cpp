// The opening sequence of a file with the engine, the files and the windows
// faked: the facts it reads, the title it shows, and how a file that cannot
// be rendered hands its end over once its entry's start is over.
#include "player/playback/media_opening.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "player/mainwindow/main_window_state.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

class FakeMediaFiles : public MediaFiles {
  public:
    AviFileInfo ReadAviFacts(const std::string&) override { return avi; }
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path) override {
        const auto found = bytes.find(path);
        if (found == bytes.end()) return nullptr;
        return std::make_unique<MemoryBytes>(found->second);
    }
    AviFileInfo avi;
    std::map<std::string, std::string> bytes;
};

// Refuses every file, or renders with the fake engine's duration.
class RenderingEngine : public testing::FakeEngine {
  public:
    bool Create(const std::string&, bool) override { return loaded = renders; }
    bool renders = true;
};

struct OpeningRig {
    PlayerState state;
    RenderingEngine engine;
    testing::FakeView view;
    testing::FakePlayerPorts host;  // the video window, the events and the playlist
    FakeMediaFiles files;
    TextTables texts;
    Transport transport{state, engine, view};
    MediaOpening opening{
        state, OpeningPorts{engine, transport, view, host, host, files, host, host, texts}};

    OpeningRig() { FillTexts(texts, kFrench); }
};

TEST(MediaOpening, AFileThatPlaysShowsItsFactsInTheTitle) {
    OpeningRig rig;
    rig.engine.duration = 75;
    rig.state.playlist.CurrentEntryName = "a.mp3";
    rig.opening.LoadMedia("C:\\m\\a.mp3");
    EXPECT_TRUE(rig.opening.Loading()) << "until the playlist has done its steps";
    EXPECT_TRUE(static_cast<bool>(rig.state.media.MediaActive));
    EXPECT_TRUE(static_cast<bool>(rig.state.media.AudioOnly)) << "no picture size";
    EXPECT_EQ(rig.state.ui.InfoText, "a.mp3 -  Durée: 0h01m15s 000");
    int ended = 0;
    rig.opening.onLoadingEnded.push_back([&] { ++ended; });
    rig.opening.EntryStartFinished();
    EXPECT_FALSE(rig.opening.Loading());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rig.host.actions, std::vector<std::string>{"restore"})
        << "nothing handed on for a file that plays";

    AviFileInfo avi{.read = true, .width = 160, .height = 120, .frameRate = 25};
    MediaHeader header{.width = 320, .height = 240, .setsCodec = true, .codecName = "cvid"};
    ApplyFileFacts(rig.state.media, avi, header);
    rig.state.media.AudioOnly = false;
    EXPECT_EQ(PlayingTitle(rig.state, rig.texts),
              "a.mp3 - Durée: 0h00m00s 000 - Codec: cvid - Taille: 320 x 240")
        << "the header's size wins over the AVI library's";
}

TEST(MediaOpening, FailedFilesEndOnceTheirStartIsOverButNotPastEveryEntry) {
    OpeningRig rig;
    rig.engine.renders = false;
    rig.host.entries = 2;
    rig.state.playlist.CurrentEntryName = "bad.avi";
    rig.opening.LoadMedia("C:\\m\\bad.avi");
    EXPECT_EQ(rig.state.ui.InfoText, "Impossible a ouvrir bad.avi");
    EXPECT_TRUE(rig.host.actions.empty()) << "not while the start runs";
    rig.opening.EntryStartFinished();
    EXPECT_EQ(rig.host.actions, std::vector<std::string>{"end of file"});
    // The second failure in a row in a list of two: the list stops there.
    rig.opening.LoadMedia("C:\\m\\bad.avi");
    rig.opening.EntryStartFinished();
    EXPECT_EQ(rig.host.actions, std::vector<std::string>{"end of file"});
}

// A file of duration 0 or one that failed kept the previous file's filled
// bar; a sound file left a minimised main window minimised; the playlist
// window a video showed was not docked below the main window.
TEST(MediaOpening, EveryFileEmptiesTheBarAndTheWindowsFollowItsKind) {
    const struct {
        const char* path;
        bool renders;
        double duration;
        std::vector<std::string> windows;
    } cases[] = {
        {"C:\\m\\a.mp3", true, 75, {"restore"}},
        {"C:\\m\\v.avi", true, 75, {"windowed", "dock"}},
        {"C:\\m\\v.avi", true, 0, {"windowed"}},
        {"C:\\m\\bad.avi", false, 75, {}},
    };
    for (const auto& c : cases) {
        OpeningRig rig;
        rig.engine.renders = c.renders;
        rig.engine.duration = c.duration;
        rig.opening.LoadMedia(c.path);
        EXPECT_EQ(rig.view.progressCleared, 1) << c.path << " " << c.duration;
        EXPECT_EQ(rig.host.actions, c.windows) << c.path << " " << c.duration;
    }
}

TEST(MainWindowState, StartDefaultsAndTheVideoWindowKeptBelowTheScreenTop) {
    PlayerState state;
    state.media.MediaActive = true;
    state.volume.Volume = 3;
    state.video.FullScreen = true;
    ApplyStartDefaults(state, "C:\\windows\\system32");
    EXPECT_FALSE(static_cast<bool>(state.media.MediaActive));
    EXPECT_FALSE(static_cast<bool>(state.video.FullScreen));
    EXPECT_EQ(state.volume.Volume, 128);
    EXPECT_EQ(state.ui.SystemDir, "C:\\windows\\system32");
    EXPECT_EQ(state.ui.InfoText, "~~ tivolane.example ~~.Tivolane.  Version 1.0.0");

    const VideoWindowPlace above = KeptBelowScreenTop(40, -30);
    EXPECT_TRUE(above.moved);
    EXPECT_EQ(above.top, 0);
    EXPECT_FALSE(KeptBelowScreenTop(40, 30).moved);
    RecordVideoWindowPlace(state.video, above);
    EXPECT_EQ(state.video.VideoWindowLeft, 600);
    EXPECT_EQ(state.video.VideoWindowTop, 0);
}

}  // namespace
}  // namespace tivolane
