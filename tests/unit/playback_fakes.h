// Fakes of the engine, the main window's view and the rest of the player
// around the main tick, for the transport, tick and command tests.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "player/commands/context_menu.h"
#include "player/core/commands.h"
#include "player/playback/main_tick.h"
#include "player/playback/transport.h"

namespace tivolane::testing {

// Keeps the engine's state in public fields. Create and Release set loaded, and run, pause, stop
// and seeks are logged in calls. Seeks are logged in whole hundredths of a second, so 12.345 s
// logs as seek 1234.
class FakeEngine : public MediaEngine {
  public:
    bool Create(const std::string&, bool) override { return loaded = true; }
    bool Loaded() const override { return loaded; }
    void Release() override { loaded = false; }
    void Run() override { calls.push_back("run"); }
    void Pause() override { calls.push_back("pause"); }
    void Stop() override { calls.push_back("stop"); }
    double CurrentPosition() override { return position; }
    void SetCurrentPosition(double seconds) override {
        position = seconds;
        calls.push_back("seek " + std::to_string(static_cast<int>(seconds * 100)));
    }
    double Duration() override { return duration; }
    // Reports an end only once, since the flag is cleared as it is read; a test sets endReached to
    // give one tick an end.
    bool TakeEndReached() override { return std::exchange(endReached, false); }
    void SetRate(double r) override { rate = r; }
    void SetVolume(long attenuation) override { volume = attenuation; }

    bool loaded = false;
    double position = 0;
    double duration = 0;
    bool endReached = false;
    double rate = 1;
    long volume = 1;
    std::vector<std::string> calls;
};

// The main window as the transport and the tick draw on it.
class FakeView : public PlayerView {
  public:
    // The drawing calls that no test checks do nothing; the others count their calls or keep the
    // last value given.
    void DrawTitle() override {}
    void DrawTimeDisplay(double) override {}
    void DrawProgress(double) override {}
    void ClearProgress() override { ++progressCleared; }
    void DrawVolumeGauge(double level) override {
        ++gaugeDrawn;
        gaugeLevel = level;
    }
    void ShowAutoVolumeTick(bool on) override { autoVolumeTicks.push_back(on); }
    // shown keeps only the last button drawn, with both or main recording the flag passed.
    void ShowPauseButton(bool both) override { shown = both ? "pause both" : "pause main"; }
    void ShowPlayButton(bool both) override { shown = both ? "play both" : "play main"; }
    std::string shown;
    int gaugeDrawn = 0;
    double gaugeLevel = -1;  // the last level drawn
    int progressCleared = 0;
    std::vector<bool> autoVolumeTicks;  // the indicator, as shown
};

// The rest of the player around the tick and the commands: keys, timers,
// the video window, the desktop, the playlist and its window, the main
// window, the dialogs, the player's end, the context menu's control, the
// options window, the monitors and the pointer, each call recorded.
class FakePlayerPorts : public KeyState,
                        public PlayerTimers,
                        public VideoView,
                        public Desktop,
                        public PlaylistControl,
                        public PlaylistWindow,
                        public MainWindowFrame,
                        public Dialogs,
                        public PendingEvents,
                        public Lifetime,
                        public MenuCommands,
                        public SettingsSaver,
                        public ContextMenuView,
                        public OptionsWindow,
                        public WindowLayers,
                        public Screens,
                        public Pointer,
                        public TimeTextFormat,
                        public FileSystem,
                        public Screenshots,
                        public SubtitleChoice,
                        public ResumeStart,
                        public ResumeMenu {
  public:
    // Key 0 never reads as pressed, whatever keys holds.
    bool KeyPressed(int key) override { return key != 0 && keys.count(key) > 0; }
    int Count() const override { return entries; }
    void PlayEntry(int index) override { actions.push_back("play " + std::to_string(index)); }
    void OpenMediaPath(const std::string& path) override { actions.push_back("open " + path); }
    // Logs the end and answers endsTick, which a test sets to choose what the tick is told.
    bool EndOfFile() override {
        actions.push_back("end of file");
        return endsTick;
    }
    int SelectedIndex() const override { return selected; }
    void MoveSelectedEntry(int delta) override {
        actions.push_back("move " + std::to_string(delta));
    }
    void RemoveEntry(int index) override { actions.push_back("remove " + std::to_string(index)); }
    void ClearPlaylist() override { actions.push_back("clear"); }
    void ResetPlayedFlags() override { actions.push_back("reset played"); }
    // Logs the path as given, leaves it unchanged and answers saveWorks.
    bool SavePlaylistFile(std::string& path) override {
        actions.push_back("save " + path);
        return saveWorks;
    }
    bool PathExists(const std::string& path) override { return existing.count(path) > 0; }
    // Nothing can be read or written through this fake: reads give no bytes and writes report
    // failure.
    std::optional<std::string> ReadFileBytes(const std::string&) override { return std::nullopt; }
    bool WriteFileReplacing(const std::string&, const std::string&) override { return false; }
    void SetMainTimers(bool enabled) override {
        actions.push_back(enabled ? "timers on" : "timers off");
    }
    void SetTitleTimer(bool enabled) override { timersEnabled = enabled; }
    void SetRampTimer(bool) override {}
    // The window steps that let messages run go through Step, so during can act in the middle of
    // them.
    void ShowWindowed(int, int) override { Step("windowed"); }
    void AttachPicture() override {}
    void ShowPicture() override {}
    void HidePicture() override {}
    void EnterFullScreen() override { Step("full screen"); }
    void ZoomChanged() override { actions.push_back("zoom"); }
    void ShowFullScreenPlaylist() override { actions.push_back("full-screen playlist"); }
    void HideFullScreenPlaylist() override { actions.push_back("full-screen playlist hidden"); }
    void HideFullScreenOverlays() override { actions.push_back("overlays hidden"); }
    void KeepScreenAwake() override {}
    void AllowScreenSaver() override {}
    void ShutdownComputer() override {}
    void OpenWebPage(const std::string& address) override { actions.push_back("web " + address); }
    bool IsShown() override { return playlistVisible; }
    void ShowList() override { actions.push_back("show playlist"); }
    void HideList() override { actions.push_back("hide playlist"); }
    bool LoadComplete() override { return loaded; }
    void Minimise() override { actions.push_back("minimise"); }
    void Restore() override { actions.push_back("restore"); }
    void DragAndDock() override { Step("dock"); }
    std::string AskFileToOpen() override {
        actions.push_back("dialog");
        return chosen;
    }
    // The title is logged with (information) appended for the information icon, so a test can tell
    // that box from the others.
    bool AskYesNo(const std::string&, const std::string& title, BoxIcon icon) override {
        actions.push_back("ask " + title + (icon == BoxIcon::Information ? " (information)" : ""));
        return answerYes;
    }
    void SetStartFolder(const std::string& folder) override {
        actions.push_back("dialog folder " + folder);
    }
    std::string AskPlaylistFileToSave() override {
        actions.push_back("save dialog");
        return chosenToSave;
    }
    void LetPendingEventsRun() override {}
    // Runs the posted call at once, so posted work is done before the posting call returns.
    void Post(std::function<void()> call) override { call(); }
    void QuitPlayer() override { actions.push_back("quit"); }
    // Every command is logged, and the answer is whether IsMenuCommand knows it.
    bool RunCommand(int command) override {
        actions.push_back("menu command " + std::to_string(command));
        return IsMenuCommand(command);
    }
    void ShowContextMenu() override { actions.push_back("context menu"); }
    void SaveSettings() override { actions.push_back("settings saved"); }
    void Reset() override { menuItems.clear(); }
    void AddItem(const MenuItem& item) override { menuItems.push_back(item); }
    // Logs the position in twips and always reports the menu as shown.
    bool Show(int xTwips, int yTwips) override {
        actions.push_back("menu at " + std::to_string(xTwips) + " " + std::to_string(yTwips));
        return true;
    }
    void ShowOptions() override { actions.push_back("options"); }
    // Keeps the options window's three boxes as one string, a capital letter for each ticked box:
    // alarm and shutdown ticked without auto volume gives AvS.
    void ShowTicks(bool alarm, bool autoVolume, bool shutdown) override {
        ticks = std::string(alarm ? "A" : "a") + (autoVolume ? "V" : "v") + (shutdown ? "S" : "s");
    }
    void SetWindowLayer(int mode) override { actions.push_back("layer " + std::to_string(mode)); }
    int LoadVirtualScreen() override { return monitors; }
    ScreenPoint Position() override { return pointer; }
    // Twips per pixel are fixed at 15 across and 12 down, so the default pointer at (100, 50) is
    // (1500, 600) in twips.
    int TwipsPerPixelX() override { return 15; }
    int TwipsPerPixelY() override { return 12; }
    // Writes hours and minutes without padding: 3725 seconds gives 1:2.
    std::string Format(TimeOfDay time) override {
        return std::to_string(time.secondsOfDay / 3600) + ":" +
               std::to_string(time.secondsOfDay / 60 % 60);
    }
    // Parsing a time always fails.
    std::optional<TimeOfDay> Parse(const std::string&) override { return std::nullopt; }
    // The frame number is truncated to a whole number in the log.
    void CaptureFrame(double frame) override {
        actions.push_back("screenshot " + std::to_string(static_cast<long long>(frame)));
    }

    const std::vector<std::string>& SubtitleFiles() const override { return subtitleFiles; }
    int ShownSubtitle() const override { return shownSubtitle; }
    // Logs the choice and makes it the shown subtitle, so a later ShownSubtitle call sees it.
    void ChooseSubtitle(int index) override {
        actions.push_back("subtitle " + std::to_string(index));
        shownSubtitle = index;
    }

    // Every entry starts at resumeAt, whatever its path or length.
    double StartOf(const std::string&, double) override { return resumeAt; }
    void StartFromBeginning() override { actions.push_back("from the beginning"); }
    void SetResumeOn(bool on) override { actions.push_back(on ? "resume on" : "resume off"); }

    // Ports for real commands over this host, the transport and the view.
    CommandPorts CommandPortsWith(TransportControl& transport, PlayerView& view) {
        // Fills every port with this object except the first, which is the transport, and the
        // sixth, which is the view, following the order of CommandPorts' members.
        return CommandPorts{transport, *this, *this, *this, *this, view,  *this, *this,
                            *this,     *this, *this, *this, *this, *this, *this};
    }
    ContextMenuPorts ContextMenuPortsWith(PlayerView& view, const TextTables& texts) {
        // Every port is this object except the view and the texts passed in.
        return ContextMenuPorts{*this, *this, *this, *this, *this, *this, *this,
                                view,  *this, *this, *this, *this, *this, *this,
                                *this, *this, texts, *this, *this, *this};
    }
    TickPorts TickPortsWith(PlayerView& view, CommandRunner& commands) {
        // The last port is a callback that reads entryStarting each time it is called, so a test
        // can change it between ticks.
        return TickPorts{*this, view,  *this,    *this,
                         *this, *this, commands, [this] { return entryStarting; }};
    }

    // The keys that KeyPressed reports as held down.
    std::set<int> keys;
    // The number of playlist entries that Count reports.
    int entries = 1;
    bool endsTick = false;
    bool entryStarting = false;
    // The value last given to SetTitleTimer.
    bool timersEnabled = true;
    std::string chosen;              // what the open dialog gives
    std::string chosenToSave;        // what the save dialog gives
    std::set<std::string> existing;  // the files that exist
    int selected = -1;               // the playlist's selected entry
    bool saveWorks = true;           // what saving a list file answers
    bool playlistVisible = false;
    // What LoadComplete answers.
    bool loaded = true;
    bool answerYes = false;  // what the question boxes answer
    // What LoadVirtualScreen returns as the number of monitors.
    int monitors = 1;
    ScreenPoint pointer{100, 50};
    std::vector<MenuItem> menuItems;  // the context menu as last built
    std::string ticks;                // the options window's boxes, "AVS" when all ticked
    // The calls logged in the order made, checked whole by the tests.
    std::vector<std::string> actions;
    std::vector<std::string> subtitleFiles;  // the entry's subtitle files
    int shownSubtitle = -1;
    double resumeAt = 0;  // where every entry starts
    // Runs inside the window steps that let messages run (placing the
    // picture, the main window's drag): what a message arriving there does.
    std::function<void(const std::string& step)> during;

  private:
    // Logs the step before calling during, so the log shows the step ahead of anything the hook
    // adds.
    void Step(const std::string& step) {
        actions.push_back(step);
        if (during) during(step);
    }
};

// Real commands over a real transport, the rest of the player recorded.
struct CommandsRig {
    PlayerState state;
    FakeEngine engine;
    FakeView shown;
    // Members are built in declaration order, so the transport gets state, engine and view only
    // after they are built.
    Transport transport{state, engine, shown};
    FakePlayerPorts host;
    // host is declared before commands because its ports are taken while commands is built.
    Commands commands{state, host.CommandPortsWith(transport, shown)};
};

}  // namespace tivolane::testing
