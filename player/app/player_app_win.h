// The player's owner: one object, made in wWinMain, that owns the state, the
// text tables, the settings ports, the engine, the transport, the opening of
// files, the playlist, the commands, the main tick and every window, and
// hands each the references it needs when it builds it. It knows the
// start-up order (Demarrage, then the video window, which loads the splash,
// the main window and the hidden windows, then the program's own command
// line) and the quit order. Nothing else looks the player up. Files are
// tried in the check helper ahead of their opening where they are known:
// the command line's first file at once, a list's next entry while the
// current one plays.
#pragma once

#include <optional>
#include <string>

#include "player/commands/context_menu.h"
#include "player/core/commands.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/tick_timing.h"
#include "player/desktop/desktop_input_win.h"
#include "player/desktop/desktop_win.h"
#include "player/desktop/screenshot_win.h"
#include "player/desktop/tray_icon_win.h"
#include "player/mainwindow/main_window_win.h"
#include "player/options/options_window_win.h"
#include "player/language/texts.h"
#include "player/playback/file_bytes_win.h"
#include "player/playback/file_check_win.h"
#include "player/playback/main_tick.h"
#include "player/playback/media_engine_win.h"
#include "player/playback/media_opening.h"
#include "player/playback/resume.h"
#include "player/playback/resume_store.h"
#include "player/playback/resume_win.h"
#include "player/playback/transport.h"
#include "player/playlist/playlist.h"
#include "player/playlist/playlist_files_win.h"
#include "player/playlist/playlist_window_win.h"
#include "player/playlist/random_draws.h"
#include "player/sound/input_devices.h"
#include "player/sound/sound_analysis.h"
#include "player/sound/sound_capture.h"
#include "player/sound/wave_in_win.h"
#include "player/startup/demarrage_win.h"
#include "player/startup/settings_win.h"
#include "player/startup/splash_win.h"
#include "player/ui/event_queue_win.h"
#include "player/ui/key_state_win.h"
#include "player/ui/pointer_win.h"
#include "player/ui/text_win.h"
#include "player/ui/window_timer_win.h"
#include "player/video/subtitle_files_win.h"
#include "player/video/subtitle_track.h"
#include "player/video/video_window_win.h"
#include "player/video/virtual_screen_win.h"
#include "player/video/volume_display_win.h"

namespace tivolane {

class PlayerApp final : private Lifetime,
                        private Dialogs,
                        private SettingsSaver,
                        private WindowLayers,
                        private Countdown {
  public:
    PlayerApp(ui::ApplicationWindow& application, const InstanceIndicator& indicator,
              std::string commandLine);
    PlayerApp(const PlayerApp&) = delete;
    PlayerApp& operator=(const PlayerApp&) = delete;

    // Runs the start and then the message loop until the player quits (a
    // launch that handed its line over ends at once); every window is
    // unloaded on return. The message loop's exit code.
    int Run();
    // The application window was activated or asked to close.
    void Activated();
    void CloseRequested();

  private:
    void LoadWindows();
    // The input devices listed and the chosen one's capture started.
    void StartCapture();
    // The texts of the chosen language in every window.
    void ApplyLanguage();
    void OpenLine(const std::string& line);
    void TryNextEntry();
    // The path of the entry playing ("" when none).
    std::string CurrentEntryPath() const;
    // An entry's start is over: a video's subtitles are looked for.
    void StartSubtitles();
    void UnloadWindows();
    // Lifetime
    void QuitPlayer() override;
    // Dialogs
    std::string AskFileToOpen() override;
    bool AskYesNo(const std::string& message, const std::string& title, BoxIcon icon) override;
    void SetStartFolder(const std::string& folder) override;
    std::string AskPlaylistFileToSave() override;
    // SettingsSaver
    void SaveSettings() override;
    // WindowLayers
    void SetWindowLayer(int mode) override;
    // Countdown (the resumed title's)
    void Start(unsigned ms) override;

    std::string commandLine_;
    // The main and sound ticks' lengths, in the trace while it is on.
    TickTiming mainTickTiming_{"main"};
    TickTiming soundTickTiming_{"sound"};
    std::string openFolder_;  // where the open and save dialogs start ("": the system's choice)
    PlayerState state_;
    TextTables texts_;
    RandomDraws random_;
    RegistrySettingsStore settings_;
    ShellFolders folders_;
    SystemTimeFormat timeFormat_;
    ui::EventQueue events_;
    ui::AsyncKeyState keys_;
    ListFiles listFiles_;
    ui::SystemAnsiCodePage ansiCodePage_;
    DiskMediaFiles mediaFiles_;
    HelperFileCheck fileCheck_;
    DirectShowEngine engine_;
    VirtualScreen screens_;
    ui::SystemPointer pointer_;
    SystemFolderListing subtitleFolders_;

    FrmSplash splash_;
    Form1 form1_;
    Form3 form3_;
    Form4 form4_;
    Form5 form5_;
    Form2 form2_;
    SubtitleTrack subtitles_;
    SystemDesktop desktop_;
    Transport transport_;
    RegistryResumeValues resumeValues_;
    SystemFileStamps fileStamps_;
    ResumeStore resumeStore_{resumeValues_};
    ResumePlaces resume_;
    ui::WindowTimer resumedTitleTimer_;
    MediaOpening opening_;
    Playliste playlist_;
    ContextMenu menu_;
    Commands commands_;
    MainTick tick_;
    Demarrage demarrage_;
    SoundAnalysis analysis_;
    WaveIn waveIn_;
    SoundCapture sound_;
    InputDeviceList inputDevices_;  // shown by the options window
    AviFrameDecoder frameDecoder_;
    ScreenshotFiles screenshotFiles_;
    ScreenshotShell screenshotShell_;
    FrameCapture capture_;
    WheelListener wheel_;
    std::optional<TrayIcon> tray_;        // from the main window's load to its unload
    std::optional<MediaKeys> mediaKeys_;  // the same
    bool windowsUnloaded_ = false;        // the quit is over: the message loop ends
};

}  // namespace tivolane
