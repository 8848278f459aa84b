// The command layer: every user action runs here by number, whatever asked
// for it (the main window's buttons, the control keys, the tray icon, and
// the context menu, the full-screen bar, the playlist and options windows
// as they come), so an action behaves the same from everywhere.
// The context menu's commands keep their own numbers (0 to 810) and run in
// the menu's own command function; the other actions are the named
// numbers below. Commands reach the rest of the
// player through the narrow ports and views they are given; they never
// draw or touch the system themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"

namespace tivolane {

// The named commands (outside the context menu's numbers).
enum CommandNumber : int {
    kCommandOpen = 1001,          // the open dialog, then the chosen file
    kCommandPrevious = 1002,      // the entry before the current one
    kCommandNext = 1003,          // the entry after the current one
    kCommandPlay = 1004,          // play from the position
    kCommandPause = 1005,         // pause
    kCommandStop = 1006,          // stop and rewind, paused at 0
    kCommandPlaylist = 1007,      // show or hide the playlist window
    kCommandMinimise = 1008,      // minimise the main window (a file loaded)
    kCommandFullScreen = 1009,    // full screen or back to the window (video)
    kCommandQuit = 1010,          // end the player (once its start is over)
    kCommandVolume = 1011,        // argument: the level chosen (0..128)
    kCommandAutoVolume = 1012,    // automatic volume on or off
    kCommandScreenshot = 1013,    // argument: the frame shown
    kCommandRestore = 1014,       // the main window restored and shown
    kCommandContextMenu = 1015,   // the context menu at the pointer
    kCommandCloseRequest = 1016,  // the system asks the player to end (saves the options first)
    kCommandFullScreenPlaylist = 1017,  // argument: 1 shows the full-screen playlist, 0 hides it
    // The playlist window's own actions.
    kCommandPlayEntry = 1101,      // argument: the index of the entry to start
    kCommandMoveEntryUp = 1102,    // the selected entry one place up
    kCommandMoveEntryDown = 1103,  // the selected entry one place down
    kCommandRemoveEntry = 1104,    // the selected entry out of the list
    kCommandSavePlaylist = 1105,   // the save dialog, then the list file
    kCommandClearPlaylist = 1106,  // every entry out of the list
    kCommandLoopPlaylist = 1107,   // argument: 1 when the Loop box is ticked, 0 when not
    kCommandShuffle = 1108,        // argument: 1 when the Alea box is ticked, 0 when not
    kCommandHidePlaylist = 1109,   // the playlist window hidden until asked for again
};

// How a caller asks for a command; tests of callers fake it.
class CommandRunner {
  public:
    virtual ~CommandRunner() = default;
    // false when `number` is no command (nothing happens then).
    virtual bool Run(int number, double argument = 0) = 0;
};

// Everything the commands act on.
struct CommandPorts {
    TransportControl& transport;
    PlaylistControl& playlist;
    PlaylistWindow& playlistWindow;
    VideoView& video;
    MainWindowFrame& frame;
    PlayerView& view;
    PlayerTimers& timers;
    Dialogs& dialogs;
    PendingEvents& events;
    Lifetime& lifetime;
    MenuCommands& menu;
    SettingsSaver& settings;
    FileSystem& files;
    OptionsWindow& options;
    Screenshots& screenshots;
};

class Commands final : public CommandRunner {
  public:
    Commands(PlayerState& state, CommandPorts ports) : state_(state), ports_(ports) {}
    bool Run(int number, double argument = 0) override;

  private:
    void Open();
    void MoveEntry(int delta);
    void ShowPlaylistWhenSeveral();
    void TogglePlaylist();
    void Quit();
    void CloseRequest();
    void Volume(double level);
    void AutoVolume();
    void SavePlaylist();
    void LoopPlaylist(bool ticked);

    PlayerState& state_;
    CommandPorts ports_;
};

// The command of each of the main window's ten buttons (0 open, 1 previous,
// 2 next, 3 play, 4 pause, 5 stop, 6 playlist, 7 minimise, 8 full screen,
// 9 close); 0 for any other index.
int ButtonCommand(int button);

// The open dialog, with the main timers off while it shows; the chosen file
// is opened unless it is the one already open. True when a file was opened.
bool AskAndOpenFile(PlayerState& state, PlayerTimers& timers, Dialogs& dialogs,
                    PlaylistControl& playlist, PendingEvents& events);

// Full screen, or back to the window when in full screen.
void ToggleFullScreen(PlayerState& state, VideoView& video);

// A level chosen for the volume (rounded, halves to even): with automatic
// volume on, it becomes the target and the volume stays; otherwise it
// becomes the volume. true when the volume changed and must reach the engine.
bool SetVolumeLevel(VolumeState& volume, double level);
// The question asked before a list file of that name (its name without
// folder) is replaced, in `language` (0 French, 1 English); none for any
// other language, and then nothing is replaced.
struct Question {
    std::string message;
    std::string title;
};
std::optional<Question> OverwriteQuestion(int language, std::string_view fileName);

// Automatic volume toggled (target 60 when switched on, 100 when off).
// Returns the new AutoVolume.
bool ToggleAutoVolume(VolumeState& volume);

}  // namespace tivolane
