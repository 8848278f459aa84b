// Form2 ("Tivolane2010"), the player's main window: frameless, drawn and
// shaped entirely from the skin. Its load initialises the player (hover
// hook, skin, shape, defaults, settings, texts, displays) and shows it on
// top without taking the focus. It hosts the skinned controls, the text
// displays and the sound displays, and answers
// their events: the button actions, seeking with the progress bar, the
// volume gauge, dragging the window (the playlist window stays docked
// below it), dropped files, and the tray icon's notifications, which reach
// it as mouse moves whose x is the notification's message number. What a
// button, the gauge, the tray or the context menu asks for runs as a
// command; every request to close the window ends the player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/core/commands.h"
#include "player/core/views.h"
#include "player/mainwindow/context_menu_control_win.h"
#include "player/mainwindow/displays_win.h"
#include "player/mainwindow/main_controls_win.h"
#include "player/mainwindow/progress_seek.h"
#include "player/mainwindow/sound_displays_win.h"
#include "player/playback/media_opening.h"
#include "player/playback/transport.h"
#include "player/playlist/playlist.h"
#include "player/sound/sound_capture.h"
#include "player/startup/settings.h"
#include "player/ui/desktop_window_watch_win.h"
#include "player/ui/form_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

// What the main window works with; the player's owner hands them over.
struct MainWindowLinks {
    PlayerState& state;
    TextTables& texts;
    CommandRunner& commands;
    Transport& transport;   // seeking with the progress bar
    Playliste& playlist;    // dropped files
    MediaOpening& opening;  // drops wait while an entry starts
    RandomDraws& random;
    SettingsStore& settings;
    FolderShell& folders;
    TimeTextFormat& timeFormat;
    PendingEvents& events;               // drops that waited are opened from there
    ui::Form& playlistWindow;            // docked below the main window
    ui::Form& videoWindow;               // kept below the screen's top
    std::function<void()> tick;          // Timer2, every 25 ms
    std::function<void()> cursorTick;    // Timer3, every 250 ms: the full-screen cursor and bar
    std::function<void()> rampTick;      // Timer1, every second while the volume ramps
    std::function<void()> wakeUp;        // the alarm's second came
    std::function<void()> soundTick;     // TimerSon, every 20 ms once capture runs
    std::function<void()> volumeUpTick;  // TimerVolumeUp, every 100 ms while enabled
};

class Form2 final : public ui::Form,
                    public PlayerView,
                    public PlayerTimers,
                    public MainWindowFrame,
                    public SoundView,
                    public SoundTimers,
                    private SeekHost {
  public:
    explicit Form2(MainWindowLinks links);
    ~Form2() override;

    // PlayerView
    void DrawTitle() override;
    void DrawTimeDisplay(double position) override;
    void DrawProgress(double seconds) override;
    void ClearProgress() override;
    void DrawVolumeGauge(double level) override;
    void ShowAutoVolumeTick(bool on) override;
    void ShowPauseButton(bool bothPairs) override;
    void ShowPlayButton(bool bothPairs) override;

    // PlayerTimers: Timer2 (main tick), Timer3 and Timer4 together; Timer4
    // alone; Timer1, the wake-up volume ramp.
    void SetMainTimers(bool enabled) override;
    void SetTitleTimer(bool enabled) override;
    void SetRampTimer(bool enabled) override;

    // SoundView: the curves and the level meter.
    void DrawMeter(double peakLeft, double peakRight, std::optional<int> target) override;
    void DrawCurves(const Spectrum& left, const Spectrum& right) override;
    // SoundTimers: TimerSon and TimerVolumeUp.
    void SetSoundTimer(bool enabled) override;
    void SetVolumeUpTimer(bool enabled) override;

    // MainWindowFrame
    bool LoadComplete() override { return loadComplete_; }
    void Minimise() override { ShowWindow(Hwnd(), SW_MINIMIZE); }
    void Restore() override;
    void DragAndDock() override;

    // Timer2 alone (the options window stops it while a key is chosen).
    void SetTickTimer(bool enabled);
    // The tool tips again from the text tables (after a change of language).
    void ApplyTexts();

    // KIVmenu1, the context menu's control.
    ContextMenuView& ContextMenu() { return menu_; }
    // Told the time display's text each time it is drawn (the full-screen
    // bar shows the same time).
    std::function<void(const std::string&)> onTimeShown;

    // Files dropped on the player's windows (this one or the playlist
    // window): added to the playlist, after the entry starting if one is.
    void FilesDropped(std::vector<std::string> paths);

    // The controls, for the tests' and tools' eyes (null until loaded).
    const MainControls* Controls() const { return controls_.get(); }
    const SoundDisplays* Sound() const { return sound_.get(); }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override;
    void OnDisplayScaleChanged(DisplayScale scale, const RECT* suggested) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    // true when the skin came from the skin file.
    bool LoadSkin();
    void ApplySkinToDisplays(bool skinFile);
    void WireControls();
    void PressOnWindow(int button);
    // The playlist window (when loaded) at the main window's bottom-left corner.
    void DockPlaylistWindow();
    // The drops that waited for an entry's start, once no entry starts.
    void OpenWaitingDrops();
    void TrayNotification(int message);
    void CloseRequested(const char* source);

    // SeekHost (DrawProgress is the view's)
    void PauseAt(double seconds) override;
    void PlayFrom(double seconds) override;
    void ShowEnginePosition() override;
    void SetProgressTip(const std::string& text) override;
    void LetPendingEventsRun() override;

    MainWindowLinks links_;
    ContextMenuControl menu_;
    std::unique_ptr<ui::WindowTimer> timer1_;
    std::unique_ptr<ui::WindowTimer> timer2_;
    std::unique_ptr<ui::WindowTimer> timerSon_;
    std::unique_ptr<ui::WindowTimer> timerVolumeUp_;
    std::unique_ptr<ui::WindowTimer> timer3_;
    std::unique_ptr<ui::DesktopWindowWatch> desktopWatch_;
    std::unique_ptr<MainDisplays> displays_;
    std::unique_ptr<MainControls> controls_;
    std::unique_ptr<SoundDisplays> sound_;
    std::vector<std::vector<std::string>> waitingDrops_;
    bool loadComplete_ = false;
    bool inTrayNotification_ = false;
};

}  // namespace tivolane
