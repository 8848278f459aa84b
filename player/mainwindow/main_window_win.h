// Form2 ("Tivolane2010"), the player's main window: frameless, drawn and
// shaped entirely from the skin. Its load initialises the player (hover
// hook, skin, shape, defaults, settings, texts, displays) and shows it on
// top without taking the focus. It hosts the skinned controls and answers
// their events: the button actions, seeking with the progress bar, the
// volume gauge, dragging the window (the playlist window stays docked
// below it), dropped files, and the tray icon's notifications, which reach
// it as mouse moves whose x is the notification's message number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/mainwindow/main_buttons.h"
#include "player/mainwindow/main_controls_win.h"
#include "player/mainwindow/progress_seek.h"
#include "player/playback/displays_win.h"
#include "player/startup/settings.h"
#include "player/ui/form_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

class Form2 : public ui::Form, private MainButtonsHost, private SeekHost {
  public:
    Form2();
    ~Form2() override;
    bool LoadComplete() override { return loadComplete_; }
    const OptionsView& Options() const { return options_; }

    // The title display shows InfoText; the time display shows text.
    void DrawTitle();
    void DrawTimeDisplay(const std::string& text);
    // Timer2 (main tick), Timer3 and Timer4 together; Timer4 alone.
    void SetMainTimers(bool enabled) override;
    void SetTitleTimer(bool enabled);
    // Timer1: the wake-up volume ramp, one step a second.
    void SetRampTimer(bool enabled);
    // A file failed to open: its end is handled once the current call is over.
    void PostEndOfFailedFile();

    // The play/pause pair, the progress bar and the gauge.
    void ShowPauseButton();
    void ShowPlayButton();
    void DrawProgress(double seconds) override;
    void DrawVolumeGauge(double level);
    void ResetButtons();
    // Lets the user move the window with the mouse (while the left button is
    // down), then docks the playlist window below it.
    void DragMainWindow() override;
    // The controls, for the tests' and tools' eyes (null until loaded).
    const MainControls* Controls() const { return controls_.get(); }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void LoadSkin();
    void ApplySkinToDisplays();
    void WireControls();
    void PressOnWindow(int button);
    void FilesDropped(std::vector<std::string> paths);
    void TrayNotification(int message);
    void OpenContextMenu();
    void AddTrayIcon();
    void RemoveTrayIcon();

    // MainButtonsHost
    std::string AskFileToOpen() override;
    void OpenMediaPath(const std::string& path) override;
    void LetPendingEventsRun() override;
    int EntryCount() override;
    void PlayEntry(int index) override;
    bool PlaylistWindowVisible() override;
    void ShowPlaylistWindow() override;
    void HidePlaylistWindow() override;
    void MinimiseMainWindow() override;
    void EnterFullScreen() override;
    void ShowWindowed() override;
    void QuitPlayer() override;

    // SeekHost (DrawProgress and LetPendingEventsRun are shared with the above)
    void PauseAt(double seconds) override;
    void PlayFrom(double seconds) override;
    void ShowEnginePosition() override;
    void SetProgressTip(const std::string& text) override;

    OptionsView options_;
    std::unique_ptr<ui::WindowTimer> timer1_;
    std::unique_ptr<ui::WindowTimer> timer2_;
    std::unique_ptr<MainDisplays> displays_;
    std::unique_ptr<MainControls> controls_;
    std::vector<std::vector<std::string>> waitingDrops_;
    bool loadComplete_ = false;
    bool inTrayNotification_ = false;
};

}  // namespace tivolane
