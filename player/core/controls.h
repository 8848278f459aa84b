// What one part of the player asks of another: the transport, the playlist
// and the opening of a file, each behind a small interface so that every
// part is built and tested alone. player/app hands the real ones over.
#pragma once

#include <string>
#include <vector>

namespace tivolane {

// The transport: playing, pausing and stopping the engine, and its volume.
class TransportControl {
  public:
    virtual ~TransportControl() = default;
    // The main window's play, pause and stop buttons.
    virtual void PlayButton() = 0;
    virtual void PauseButton() = 0;
    virtual void StopButton() = 0;
    // Plays the media from this position (seconds).
    virtual void PlayFrom(double seconds) = 0;
    // Holds the media paused at this position (seconds).
    virtual void PauseAt(double seconds) = 0;
    // Stops the engine and rewinds to 0.
    virtual void StopMedia() = 0;
    // The engine takes this volume (0..128).
    virtual void SetVolume(int level) = 0;
};

// The playlist.
class PlaylistControl {
  public:
    virtual ~PlaylistControl() = default;
    virtual int Count() const = 0;
    // Starts entry index; an index outside the list does nothing.
    virtual void PlayEntry(int index) = 0;
    // A list is loaded, any other path appended (and played when nothing is).
    virtual void OpenMediaPath(const std::string& path) = 0;
    // The current file ended: the playlist chooses what follows. true when
    // the main tick must end there.
    virtual bool EndOfFile() = 0;
    // The entry selected in the list (-1: none).
    virtual int SelectedIndex() const = 0;
    // Moves the selected entry by delta (-1 up, +1 down), kept within the list.
    virtual void MoveSelectedEntry(int delta) = 0;
    // Removes entry index; outside the list, nothing.
    virtual void RemoveEntry(int index) = 0;
    // Removes every entry; the file playing goes on.
    virtual void ClearPlaylist() = 0;
    // Clears the played flags (only while media is loaded).
    virtual void ResetPlayedFlags() = 0;
    // Writes the list file at path, ".m3u" appended when missing (path
    // becomes the name written); false when it could not be written.
    virtual bool SavePlaylistFile(std::string& path) = 0;
};

// The opening sequence of one file.
class MediaOpener {
  public:
    virtual ~MediaOpener() = default;
    // Opens the file: its facts, a new engine graph, the picture, playing
    // from 0 and the title (or the failure in the title).
    virtual void LoadMedia(const std::string& path) = 0;
    // The playlist has done every step of starting the entry.
    virtual void EntryStartFinished() = 0;
};

// Where an entry starts: at 0, or a little before the place its file was
// left at (see player/playback/resume.h).
class ResumeStart {
  public:
    virtual ~ResumeStart() = default;
    // The entry of this file, `duration` seconds long, starts now: the
    // second it starts at. Also sets the media state's Resumed.
    virtual double StartOf(const std::string& path, double duration) = 0;
};

// The resume as the context menu drives it.
class ResumeMenu {
  public:
    virtual ~ResumeMenu() = default;
    // The resumed entry plays from 0 and its place is forgotten.
    virtual void StartFromBeginning() = 0;
    // Places are kept and used (true), or neither, every kept place forgotten.
    virtual void SetResumeOn(bool on) = 0;
};

// The context menu and its numbered commands.
class MenuCommands {
  public:
    virtual ~MenuCommands() = default;
    // Carries out a command of the menu's numbers and rebuilds the menu;
    // false (and nothing done) for a number that is no menu command.
    virtual bool RunCommand(int command) = 0;
    // The menu, rebuilt, at the mouse pointer.
    virtual void ShowContextMenu() = 0;
};

// The subtitle files of the entry playing, as the context menu offers them.
class SubtitleChoice {
  public:
    virtual ~SubtitleChoice() = default;
    // The entry's subtitle files (full paths) in the menu's order; none for
    // a video without subtitles, and for sound.
    virtual const std::vector<std::string>& SubtitleFiles() const = 0;
    // The index of the file shown; -1 when none is.
    virtual int ShownSubtitle() const = 0;
    // Shows file `index`, or no subtitles for -1; any other index does nothing.
    virtual void ChooseSubtitle(int index) = 0;
};

}  // namespace tivolane
