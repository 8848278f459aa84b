// What the portable player asks of the system, as small ports the Win32
// layer implements (player/app wires them) and unit tests fake in a few
// lines. Each port is one capability; a module takes only the ports it uses.
// Text is UTF-8; the implementations convert at the platform boundary.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/core/player_state.h"

namespace tivolane {

// The window messages of the user-interface thread.
class PendingEvents {
  public:
    virtual ~PendingEvents() = default;
    // Dispatches every window event already waiting, then returns.
    virtual void LetPendingEventsRun() = 0;
    // Runs `call` later from the message loop, after what runs now.
    virtual void Post(std::function<void()> call) = 0;
};

// The keyboard and the mouse buttons, by virtual-key code.
class KeyState {
  public:
    virtual ~KeyState() = default;
    // Down now or pressed since the previous query; code 0 is never pressed.
    virtual bool KeyPressed(int virtualKey) = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // True when a file or folder of this name exists.
    virtual bool PathExists(const std::string& path) = 0;
    // The whole file's bytes, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadFileBytes(const std::string& path) = 0;
    // Writes the bytes to a new file beside `path` and renames it over
    // `path`; false when any step failed (the previous file is then unchanged).
    virtual bool WriteFileReplacing(const std::string& path, const std::string& bytes) = 0;
};

// The desktop around the player.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Keeps the screen saver and the display power saving from starting.
    virtual void KeepScreenAwake() = 0;
    // Lets the screen saver start again.
    virtual void AllowScreenSaver() = 0;
    // Asks the system to shut the computer down, then quits the player.
    virtual void ShutdownComputer() = 0;
    // The page in the user's browser; any failure is ignored.
    virtual void OpenWebPage(const std::string& address) = 0;
};

// The mouse wheel over the player's windows.
class WheelSwitch {
  public:
    virtual ~WheelSwitch() = default;
    // From now on a turn of the wheel is recorded for the main tick (true),
    // or ignored (false).
    virtual void ListenToWheel(bool on) = 0;
};

// The display monitors.
class Screens {
  public:
    virtual ~Screens() = default;
    // Reads the list of monitors again; how many there are (at least 1).
    virtual int LoadVirtualScreen() = 0;
};

// The mouse pointer on the screen.
class Pointer {
  public:
    virtual ~Pointer() = default;
    // Its position in screen pixels.
    virtual ScreenPoint Position() = 0;
    // The size of a screen pixel in twips, across and down.
    virtual int TwipsPerPixelX() = 0;
    virtual int TwipsPerPixelY() = 0;
};

// The stored options.
class SettingsSaver {
  public:
    virtual ~SettingsSaver() = default;
    // Writes every stored option from the state.
    virtual void SaveSettings() = 0;
};

// The icon a box with Yes and No shows.
enum class BoxIcon { Question, Information };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The open dialog: the chosen full path, or "" when cancelled.
    virtual std::string AskFileToOpen() = 0;
    // A box with Yes and No (a question box unless told otherwise); true for Yes.
    virtual bool AskYesNo(const std::string& message, const std::string& title,
                          BoxIcon icon = BoxIcon::Question) = 0;
    // The folder the open and save dialogs start in from now on.
    virtual void SetStartFolder(const std::string& folder) = 0;
    // The save dialog of a playlist file: the chosen full path, or "" when
    // cancelled.
    virtual std::string AskPlaylistFileToSave() = 0;
};

// The end of the program.
class Lifetime {
  public:
    virtual ~Lifetime() = default;
    // Stops playback, marks the player as quitting and unloads every window.
    virtual void QuitPlayer() = 0;
};

// Pictures of the video's frames.
class Screenshots {
  public:
    virtual ~Screenshots() = default;
    // Saves that frame of the current entry's file (rounded, halves to
    // even) in the screenshot folder, then opens the folder.
    virtual void CaptureFrame(double frame) = 0;
};

}  // namespace tivolane
