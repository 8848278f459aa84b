// The opening sequence of a file with the engine, the files and the windows
// faked: the facts it reads, the title it shows, and how a file that cannot
// be rendered hands its end over once its entry's start is over.
#include "player/playback/media_opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "player/mainwindow/main_window_state.h"
#include "player/options/option_toggles.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

class FakeMediaFiles : public MediaFiles {
  public:
    AviFileInfo ReadAviFacts(const std::string& path) override {
        aviAsked.push_back(path);
        return avi;
    }
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path) override {
        const auto found = bytes.find(path);
        if (found == bytes.end()) return nullptr;
        return std::make_unique<MemoryBytes>(found->second);
    }
    AviFileInfo avi;
    std::map<std::string, std::string> bytes;
    std::vector<std::string> aviAsked;
};

// Refuses every file, or renders with the fake engine's duration.
class RenderingEngine : public testing::FakeEngine {
  public:
    bool Create(const std::string&, bool) override { return loaded = renders; }
    bool renders = true;
};

// The trial out of process: every file plays, or none.
class FakeFileCheck : public FileCheck {
  public:
    void Begin(const std::string& path) override { begun.push_back(path); }
    bool Plays(const std::string&) override { return plays; }
    bool plays = true;
    std::vector<std::string> begun;
};

// Every switch of the wheel, in order.
class FakeWheel : public WheelSwitch {
  public:
    void ListenToWheel(bool on) override { switches.push_back(on); }
    std::vector<bool> switches;
};

struct OpeningRig {
    PlayerState state;
    RenderingEngine engine;
    testing::FakeView view;
    testing::FakePlayerPorts host;  // the video window, the events and the playlist
    FakeMediaFiles files;
    FakeFileCheck check;
    FakeWheel wheel;
    TextTables texts;
    Transport transport{state, engine, view};
    MediaOpening opening{state, OpeningPorts{engine, transport, view, host, host, files, host, host,
                                             texts, check, wheel, host}};

    OpeningRig() { FillTexts(texts, kFrench); }
};

TEST(MediaOpening, AFileThatPlaysShowsItsFactsInTheTitle) {
    OpeningRig rig;
    rig.engine.duration = 75;
    rig.state.playlist.CurrentEntryName = "a.mp3";
    std::optional<size_t> engineCallsAtStart;
    rig.opening.onLoadingStarted.push_back([&] { engineCallsAtStart = rig.engine.calls.size(); });
    rig.opening.LoadMedia("C:\\m\\a.mp3");
    EXPECT_EQ(engineCallsAtStart, 0u) << "told of the start before the engine hears of the file";
    EXPECT_TRUE(rig.opening.Loading()) << "until the playlist has done its steps";
    EXPECT_TRUE(static_cast<bool>(rig.state.media.MediaActive));
    EXPECT_TRUE(static_cast<bool>(rig.state.media.AudioOnly)) << "no picture size";
    EXPECT_EQ(rig.state.ui.InfoText, "a.mp3 -  Durée: 0h01m15s 000");
    int ended = 0;
    rig.opening.onLoadingEnded.push_back([&] { ++ended; });
    rig.opening.EntryStartFinished();
    EXPECT_FALSE(rig.opening.Loading());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rig.host.actions, (std::vector<std::string>{"overlays hidden", "restore"}))
        << "nothing handed on for a file that plays";

    AviFileInfo avi{.read = true, .width = 160, .height = 120, .frameRate = 25};
    MediaHeader header{.width = 320, .height = 240, .setsCodec = true, .codecName = "cvid"};
    ApplyFileFacts(rig.state.media, avi, header);
    rig.state.media.AudioOnly = false;
    EXPECT_EQ(PlayingTitle(rig.state, rig.texts),
              "a.mp3 - Durée: 0h00m00s 000 - Codec: cvid - Taille: 320 x 240")
        << "the header's size wins over the AVI library's";
}

TEST(MediaOpening, AResumedEntryPlaysFromWhereItResumesAndItsTitleSaysSo) {
    OpeningRig rig;
    rig.engine.duration = 360;
    rig.state.playlist.CurrentEntryName = "long.wav";
    rig.host.resumeAt = 117;
    rig.state.media.Resumed = true;  // as the resume answers for a kept place
    rig.opening.LoadMedia("C:\\m\\long.wav");
    EXPECT_EQ(rig.engine.position, 117);
    EXPECT_EQ(rig.state.ui.InfoText, "Reprise à 0h01m57s 000");
    EXPECT_TRUE(static_cast<bool>(rig.state.transport.Playing));
}

TEST(MediaOpening, AFileWithoutADurationStartsButStaysOutsideTransportControl) {
    OpeningRig rig;
    rig.engine.duration = 0;
    rig.state.playlist.CurrentEntryName = "short.mp3";
    rig.opening.LoadMedia("C:\\m\\short.mp3");
    EXPECT_EQ(rig.state.ui.InfoText, "short.mp3 -  Durée: 0h00m00s 000");
    EXPECT_FALSE(static_cast<bool>(rig.state.media.MediaActive))
        << "an active file at position 0 of 0 would end at once";
    EXPECT_EQ(rig.engine.calls.back(), "run") << "the graph runs";
    rig.host.actions.clear();  // the main window restored for a sound file
    rig.opening.EntryStartFinished();
    EXPECT_TRUE(rig.host.actions.empty()) << "its end comes from the engine";
}

// Two broken WAV files faulted the AVI library's wave reader in our own thread.
TEST(MediaOpening, OnlyFilesThatSayAviInTheirFirstBytesGoToTheAviLibrary) {
    const std::pair<std::string, bool> cases[] = {
        {std::string("RIFF\x16\0\0\0AVI LIST", 16), true},
        {std::string("RIFF\x16\0\0\0WAVEfmt ", 16), false},
        {"ID3\x03", false},
    };
    for (const auto& [bytes, asked] : cases) {
        OpeningRig rig;
        rig.engine.duration = 1;
        rig.files.bytes["C:\\m\\f.avi"] = bytes;
        rig.opening.LoadMedia("C:\\m\\f.avi");
        EXPECT_EQ(rig.files.aviAsked.size(), asked ? 1u : 0u) << bytes.substr(8, 4);
    }
}

// A file our engine cannot render, and one whose trial crashed or hung in
// the helper, fail alike: our graph never runs and the list moves on.
TEST(MediaOpening, FailedFilesEndOnceTheirStartIsOverButNotPastEveryEntry) {
    for (const bool trialFails : {false, true}) {
        SCOPED_TRACE(trialFails ? "the trial failed" : "the engine cannot render it");
        OpeningRig rig;
        rig.engine.renders = trialFails;
        rig.check.plays = !trialFails;
        rig.host.entries = 2;
        rig.state.playlist.CurrentEntryName = "bad.avi";
        rig.opening.LoadMedia("C:\\m\\bad.avi");
        EXPECT_EQ(rig.check.begun, std::vector<std::string>{"C:\\m\\bad.avi"});
        EXPECT_EQ(std::count(rig.engine.calls.begin(), rig.engine.calls.end(), "run"), 0);
        EXPECT_FALSE(rig.engine.loaded) << "our graph is let go unrun";
        EXPECT_EQ(rig.state.ui.InfoText, "Impossible a ouvrir bad.avi");
        EXPECT_TRUE(rig.host.actions.empty()) << "not while the start runs";
        rig.opening.EntryStartFinished();
        EXPECT_EQ(rig.host.actions, std::vector<std::string>{"end of file"});
        // The second failure in a row in a list of two: the list stops there.
        rig.opening.LoadMedia("C:\\m\\bad.avi");
        rig.opening.EntryStartFinished();
        EXPECT_EQ(rig.host.actions, std::vector<std::string>{"end of file"});
    }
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
        bool fullScreen = false;
    } cases[] = {
        {"C:\\m\\a.mp3", true, 75, {"overlays hidden", "restore"}},
        {"C:\\m\\a.mp3", true, 75, {"overlays hidden", "restore"}, true},
        {"C:\\m\\v.avi", true, 75, {"windowed", "dock"}},
        {"C:\\m\\v.avi", true, 75, {"full screen", "dock"}, true},
        {"C:\\m\\v.avi", true, 0, {"windowed", "dock"}},  // starts, and ends with its graph
        {"C:\\m\\bad.avi", false, 75, {}},
    };
    for (const auto& c : cases) {
        OpeningRig rig;
        rig.state.video.FullScreen = c.fullScreen;
        rig.engine.renders = c.renders;
        rig.engine.duration = c.duration;
        rig.opening.LoadMedia(c.path);
        EXPECT_EQ(rig.view.progressCleared, 1) << c.path << " " << c.duration;
        EXPECT_EQ(rig.host.actions, c.windows) << c.path << " " << c.duration;
    }
}

// Ticked or unticked while a picture showed, full screen at start was lost
// for the rest of the list: the next pictures opened as the last one had.
TEST(MediaOpening, FullScreenAtStartChangedOverAPictureTakesEffectAtTheNextPicture) {
    const struct {
        const char* name;
        bool fullScreen;  // how the picture shows when the box is turned over
        std::vector<const char*> next;
        std::vector<std::string> windows;  // the last file's
    } cases[] = {
        {"ticked over a windowed picture", false, {"C:\\m\\v.avi"}, {"full screen", "dock"}},
        {"unticked in full screen", true, {"C:\\m\\v.avi"}, {"windowed", "dock"}},
        {"a sound file between", false, {"C:\\m\\a.mp3", "C:\\m\\v.avi"}, {"full screen", "dock"}},
        {"then a second picture", false, {"C:\\m\\v.avi", "C:\\m\\w.avi"}, {"full screen", "dock"}},
    };
    for (const auto& c : cases) {
        OpeningRig rig;
        rig.engine.duration = 75;
        PlayerState& state = rig.state;
        state.media.MediaActive = true;
        state.media.AudioOnly = false;
        state.video.FullScreen = state.video.StartFullScreen = c.fullScreen;
        ToggleStartFullScreen(state);
        EXPECT_EQ(state.video.FullScreen, StateBool(c.fullScreen)) << c.name << ": shown as it is";
        for (const char* path : c.next) {
            rig.host.actions.clear();
            rig.opening.LoadMedia(path);
            rig.opening.EntryStartFinished();
        }
        EXPECT_EQ(rig.host.actions, c.windows) << c.name;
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

// Notches turned before the first file, or while the next one opened, were
// applied to it at its first tick as a stale volume step.
TEST(MediaOpening, TheWheelIsHeardOnlyOnceAFileHasOpened) {
    const struct {
        const char* what;
        bool renders;
        bool quitsDuringTheTrial;
        std::vector<bool> switches;
    } cases[] = {
        {"a file that opens", true, false, {false, true}},
        {"a file that fails", false, false, {false}},
        {"a close request while the file is tried", true, true, {false}},
    };
    for (const auto& c : cases) {
        OpeningRig rig;
        rig.engine.renders = c.renders;
        rig.engine.duration = 75;
        rig.state.transport.Quitting = c.quitsDuringTheTrial;
        rig.opening.LoadMedia("C:\\m\\a.mp3");
        EXPECT_EQ(rig.wheel.switches, c.switches) << c.what;
    }
}

// A close request handled inside the main window's drag loop unloaded every
// window; the opening then showed the picture, which loaded them all again.
TEST(MediaOpening, AClosedPlayerGoesNoFurtherThanTheStepItClosedIn) {
    const struct {
        const char* step;
        bool fullScreen;
        std::vector<std::string> windows;
    } cases[] = {
        {"windowed", false, {"windowed"}},
        {"full screen", true, {"full screen"}},
        {"dock", false, {"windowed", "dock"}},
    };
    for (const auto& c : cases) {
        OpeningRig rig;
        rig.engine.duration = 75;
        rig.state.video.FullScreen = c.fullScreen;
        rig.host.during = [&](const std::string& step) {
            if (step == c.step) rig.state.transport.Quitting = true;
        };
        rig.opening.LoadMedia("C:\\m\\v.avi");
        EXPECT_EQ(rig.host.actions, c.windows) << c.step;
        EXPECT_EQ(rig.wheel.switches, std::vector<bool>{false}) << c.step;
    }
}

}  // namespace
}  // namespace tivolane
