// The subtitles of the entry playing: its subtitle files (found beside the
// video when it starts, and any dropped on its window), the one shown, its
// cues, and which of them show at the playback position. It reads the
// chosen file through FileSystem (none larger than kMostSubtitleFileBytes),
// decodes it as list files are and reads it as SubRip; the cues to draw go
// to a SubtitleView, only when they change. A video without subtitle files
// costs one check per tick. Trace: "subtitles loaded <file> <cues>",
// "subtitles refused <file> <reason>" (unreadable, too large, not SubRip),
// "subtitle shown <text>" and "subtitle hidden".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/core/controls.h"
#include "player/core/ports.h"
#include "player/core/text_encoding.h"
#include "player/video/subtitle_files.h"
#include "player/video/subtitles.h"

namespace tivolane {

// A film's subtitle file is well under 1 MiB; a larger one is refused
// before it is read.
inline constexpr uint64_t kMostSubtitleFileBytes = 4u << 20;

// Where the cues are drawn (the overlay over the picture).
class SubtitleView {
  public:
    virtual ~SubtitleView() = default;
    // These cues show, in file order (a later one above an earlier one).
    virtual void ShowCues(const std::vector<const SubtitleCue*>& cues) = 0;
    // Nothing shows.
    virtual void HideCues() = 0;
};

struct SubtitlePorts {
    FileSystem& files;
    FolderListing& folders;
    AnsiCodePage& ansi;
    SubtitleView& view;
};

class SubtitleTrack final : public SubtitleChoice {
  public:
    explicit SubtitleTrack(SubtitlePorts ports) : ports_(ports) {}

    // An entry's start begins: the cues of the one before go at once (its
    // position goes back to 0 meanwhile), and files dropped until the start
    // is over wait for the entry.
    void EntryStarting();
    // A video entry has started: its files found, then those dropped while
    // it started; the last dropped one shown, else the first found.
    void VideoStarted(const std::string& videoPath);
    // A sound entry has started, or nothing plays: no files, nothing shown.
    void Clear();
    // A subtitle file dropped on the picture: added to the entry's files
    // (once) and shown. Ignored while no video plays.
    void AddFile(const std::string& path);
    // The cues at this playback position (seconds) drawn, when they changed.
    void Follow(double positionSeconds);

    // SubtitleChoice
    const std::vector<std::string>& SubtitleFiles() const override { return files_; }
    int ShownSubtitle() const override { return shown_; }
    void ChooseSubtitle(int index) override;

  private:
    void Load(int index);
    void ShowNothing();
    void Refuse(const std::string& path, const char* reason);
    // The file in the entry's list, once; its index.
    int Listed(const std::string& path);

    SubtitlePorts ports_;
    bool videoPlaying_ = false;
    bool entryStarting_ = false;
    std::vector<std::string> droppedWhileStarting_;
    std::vector<std::string> files_;
    int shown_ = -1;
    std::vector<SubtitleCue> cues_;  // of the file shown
    CueTimeline timeline_;           // of cues_
    std::vector<size_t> showing_;    // indexes of the cues on screen
};

}  // namespace tivolane
