// What the playlist needs from the rest of the player: the media engine and
// transport, the desktop, the playlist window's lists, and the file system.
// The Win32 wiring of the player implements it; unit tests use a fake.
// Text is UTF-8 throughout; the implementation converts at the platform
// boundary (list files are in the ANSI code page on disk).
#pragma once

#include <optional>
#include <string>

namespace tivolane {

class PlaylistHost {
  public:
    virtual ~PlaylistHost() = default;

    // Media and transport.
    // Runs the load sequence of opening media for this path (sets MediaActive
    // through PlayFrom when the file plays).
    virtual void LoadMedia(const std::string& path) = 0;
    // Stops the engine and rewinds to 0.
    virtual void StopMedia() = 0;
    // Holds the media paused at this position (seconds).
    virtual void PauseAt(double seconds) = 0;
    // Plays the media from this position (seconds).
    virtual void PlayFrom(double seconds) = 0;
    // Applies the player volume (0..128) to the engine.
    virtual void SetVolume(int volume) = 0;
    // Asks the system to shut the computer down (end of the playlist).
    virtual void ShutdownComputer() = 0;

    // Desktop.
    // Keeps the screen saver and the display power saving from starting.
    virtual void KeepScreenAwake() = 0;
    // Lets the screen saver start again.
    virtual void AllowScreenSaver() = 0;
    // Releases the mouse-wheel hooks of the video window.
    virtual void ReleaseWheelHooks() = 0;

    // Windows and timers.
    // Dispatches every window event already waiting, then returns.
    virtual void LetPendingEventsRun() = 0;
    // Shows the playlist window (Form3).
    virtual void ShowPlaylistWindow() = 0;
    // Enables the main window's timers Timer2, Timer3 and Timer4.
    virtual void EnableMainTimers() = 0;
    // PlayEntry has done all its steps (CurrentIndex names the new entry).
    virtual void EntryStartFinished() {}
    // Text 3 of the Labels table ("Chargement" / "Please wait").
    virtual std::string LoadingText() = 0;

    // The playlist window's two lists (List1 titles, List2 paths), kept in step.
    // An entry was inserted at index (index == count appends).
    virtual void EntryInserted(int index, const std::string& title, const std::string& path) = 0;
    // The entry at index was removed.
    virtual void EntryRemoved(int index) = 0;
    // The selected entry of List1 is now index (-1: none).
    virtual void SelectionChanged(int index) = 0;
    // Many entries are about to be added (about `expected`): the lists may
    // reserve room and stop redrawing until BulkChangeEnded. Never nested.
    virtual void BulkChangeStarting(int expected) = 0;
    virtual void BulkChangeEnded() = 0;

    // Files.
    // True when a file or folder of this name exists.
    virtual bool PathExists(const std::string& path) = 0;
    // The whole file as text, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadTextFile(const std::string& path) = 0;
    // Writes the text to a new file beside `path` and renames it over `path`;
    // false when any step failed (the previous file is then unchanged).
    virtual bool WriteTextFileReplacing(const std::string& path, const std::string& text) = 0;
};

}  // namespace tivolane
