// A fake of everything the playlist drives, for tests and benchmarks: files
// and folders in memory, a log of the opening, transport and desktop calls,
// and the playlist window's two lists mirrored from the view's calls, so
// tests can see that the window stays in step with the model.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "player/core/player_state.h"
#include "player/playlist/playlist.h"
#include "tests/unit/latin1_code_page.h"

namespace tivolane {

// FakePlaylistHost derives from the eight interfaces listed, so Ports() can hand the same object
// to each of them. Engine, window and desktop calls add a readable line to events. The view calls
// edit list1 and list2, so a test can compare the window with the model.
class FakePlaylistHost : public MediaOpener,
                         public TransportControl,
                         public PlaylistView,
                         public PlaylistWindow,
                         public PlayerTimers,
                         public FileSystem,
                         public Desktop,
                         public PendingEvents {
  public:
    // The host keeps only a reference to the test's PlayerState, so that state must outlive the
    // host. The texts are filled from the kFrench tables, so the playlist reads French texts
    // unless a test fills them again.
    explicit FakePlaylistHost(PlayerState& state) : state_(state) { FillTexts(texts, kFrench); }

    // Uses the host's own draws. The overload below lets a test pass its own RandomDraws, as
    // PlaylistTest does.
    PlaylistPorts Ports() { return Ports(random); }
    PlaylistPorts Ports(RandomDraws& draws) {
        // Aggregate initialisation fills PlaylistPorts in declaration order. The host fills each
        // interface slot, and only the code page, the text tables and the draws come from separate
        // members.
        return PlaylistPorts{*this,    *this, *this, *this, *this, *this,
                             codePage, *this, *this, texts, draws};
    }

    // The path is pushed onto loaded even while logging is off, so tests that silence the log can
    // still count loads. With mediaPlays false, MediaActive keeps its old value, as for a file
    // that cannot be rendered.
    void LoadMedia(const std::string& path) override {
        loaded.push_back(path);
        Log("load " + path);
        if (mediaPlays) state_.media.MediaActive = true;  // the load ends by playing from 0
    }
    void StopMedia() override { Log("stop"); }
    // int() drops the fraction, so any time below one second is logged as "pause at 0".
    void PauseAt(double seconds) override { Log("pause at " + std::to_string(int(seconds))); }
    void PlayFrom(double seconds) override { Log("play from " + std::to_string(int(seconds))); }
    void SetVolume(int volume) override { Log("volume " + std::to_string(volume)); }
    void PlayButton() override { Log("play button"); }
    void PauseButton() override { Log("pause button"); }
    void StopButton() override { Log("stop button"); }
    void EntryStartFinished() override {}
    void ShutdownComputer() override { Log("shutdown"); }
    void OpenWebPage(const std::string& address) override { Log("web " + address); }
    void KeepScreenAwake() override { Log("awake"); }
    void AllowScreenSaver() override { Log("screen saver"); }
    // Counts each run and calls the hook if it is set. This lets a test act while the playlist
    // waits in the middle of a load.
    void LetPendingEventsRun() override {
        ++pendingEventRuns;
        if (onPendingEvents) onPendingEvents();
    }
    // Runs the call at once, so posted work is done before the caller continues.
    void Post(std::function<void()> call) override { call(); }
    bool IsShown() override { return false; }
    void ShowList() override { Log("show playlist"); }
    void HideList() override { Log("hide playlist"); }
    void SetMainTimers(bool) override { Log("timers"); }
    void SetTitleTimer(bool) override {}
    void SetRampTimer(bool) override {}

    // Mirrors the view's insert at the same index in both lists. The index must lie between 0 and
    // the current size.
    void EntryInserted(int index, const std::string& title, const std::string& path) override {
        list1.insert(list1.begin() + index, title);
        list2.insert(list2.begin() + index, path);
    }
    void EntryRemoved(int index) override {
        list1.erase(list1.begin() + index);
        list2.erase(list2.begin() + index);
    }
    void SelectionChanged(int index) override { selected = index; }
    // Only the count from the latest call is kept.
    void BulkChangeStarting(int expected) override {
        ++bulkStarts;
        bulkExpected = expected;
    }
    void BulkChangeEnded() override { ++bulkEnds; }

    // With allPathsExist set, every path exists. Otherwise a path exists only if it is a key of
    // files or a member of folders.
    bool PathExists(const std::string& path) override {
        return allPathsExist || files.contains(path) || folders.contains(path);
    }
    // Every read is counted, whether or not the file is found. An unknown path gives nullopt.
    std::optional<std::string> ReadFileBytes(const std::string& path) override {
        ++reads[path];
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    // writesFail makes each write report failure without storing anything. Otherwise the bytes
    // replace any earlier content.
    bool WriteFileReplacing(const std::string& path, const std::string& bytes) override {
        if (writesFail) return false;
        files[path] = bytes;
        return true;
    }

    void Log(const std::string& event) {
        if (logging) events.push_back(event);
    }

    // Engine.
    bool mediaPlays = true;
    std::vector<std::string> loaded;
    std::vector<std::string> events;
    bool logging = true;
    int pendingEventRuns = 0;
    std::function<void()> onPendingEvents;
    // Playlist window.
    std::vector<std::string> list1;
    std::vector<std::string> list2;
    int selected = -1;
    int bulkStarts = 0;
    int bulkEnds = 0;
    int bulkExpected = 0;
    // Files.
    bool allPathsExist = false;
    bool writesFail = false;
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::map<std::string, int> reads;
    Latin1CodePage codePage;
    TextTables texts;
    RandomDraws random;

  private:
    PlayerState& state_;
};

}  // namespace tivolane
