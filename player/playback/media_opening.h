// The opening sequence of one file (LoadMedia): the progress bar emptied,
// the file's facts (the AVI library's, then the header's), a new engine
// graph that runs only once the file has played in a trial out of our
// process, the picture in the video window, the duration, playing from 0
// (or, for a long file left in its middle, from a little before that place,
// the title saying so first) and the title with the file's facts; a sound file restores the main
// window, a video lays the windows out as after a drag of the main window.
// A file the engine cannot render, or whose trial crashed or hung, shows the
// failure in the title and, once its entry's start is over, ends as if
// played (not past every entry in a row). While an entry starts (until
// EntryStartFinished) Loading() is true: the engine and the trial let window
// messages run, and nothing may open another file meanwhile; onLoadingEnded
// tells the ones that waited. The mouse wheel is ignored from the start of
// an opening until its file has opened (and before the first file).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/core/controls.h"
#include "player/core/media_engine.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"
#include "player/language/texts.h"
#include "player/playback/file_check.h"
#include "player/playback/media_header.h"
#include "player/playback/transport.h"

namespace tivolane {

// Facts of an AVI file from the platform's AVI file library: picture size,
// frame rate, frame count. A file the library cannot open or describe gives
// a frame rate of 24 and no size.
struct AviFileInfo {
    bool read = false;  // the library described the file
    int width = 0;
    int height = 0;
    int32_t frameRate = 24;
    int32_t frameCount = 0;
    double duration = 0;
};

// Where a file's facts come from.
class MediaFiles {
  public:
    virtual ~MediaFiles() = default;
    // Asked only of files whose first bytes say AVI.
    virtual AviFileInfo ReadAviFacts(const std::string& path) = 0;
    // The file's bytes; nullptr when it cannot be opened.
    virtual std::unique_ptr<ByteSource> OpenBytes(const std::string& path) = 0;
};

// The facts into the media state: the AVI library's frame rate, count and
// duration, then the picture size (and codec) of the header.
void ApplyFileFacts(MediaState& media, const AviFileInfo& avi, const MediaHeader& header);

// The title of a file that plays: its name and duration, and for a video
// its codec and picture size ("a.avi - Durée: ... - Codec: cvid  - Taille: 160 x 120").
std::string PlayingTitle(const PlayerState& state, const TextTables& texts);

// What the opening drives.
struct OpeningPorts {
    MediaEngine& engine;
    Transport& transport;
    PlayerView& view;
    MainWindowFrame& frame;  // restored for sound, docked for a picture
    VideoView& video;
    MediaFiles& files;
    PendingEvents& events;
    PlaylistControl& playlist;
    const TextTables& texts;
    FileCheck& check;     // tries the file out of harm's way before our graph runs it
    WheelSwitch& wheel;   // off while a file opens, on once it has opened
    ResumeStart& resume;  // where the entry starts: 0, or near where it was left
};

class MediaOpening final : public MediaOpener {
  public:
    MediaOpening(PlayerState& state, OpeningPorts ports) : state_(state), ports_(ports) {}

    void LoadMedia(const std::string& path) override;
    void EntryStartFinished() override;
    bool Loading() const { return loading_; }
    // Each is called as an entry's start begins, before anything else.
    std::vector<std::function<void()>> onLoadingStarted;
    // Each is called once an entry's start is over.
    std::vector<std::function<void()>> onLoadingEnded;

  private:
    void OpenFailed(const std::string& path);

    PlayerState& state_;
    OpeningPorts ports_;
    int failuresInARow_ = 0;
    bool failedEntryPending_ = false;  // its end is handled once its start is over
    bool loading_ = false;
};

}  // namespace tivolane
