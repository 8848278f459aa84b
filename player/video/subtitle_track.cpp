#include "player/video/subtitle_track.h"

#include <algorithm>
#include <cmath>

#include "player/core/trace.h"

namespace tivolane {

void SubtitleTrack::EntryStarting() {
    Clear();
    entryStarting_ = true;
}

void SubtitleTrack::VideoStarted(const std::string& videoPath) {
    std::vector<std::string> dropped = std::move(droppedWhileStarting_);
    Clear();
    videoPlaying_ = true;
    files_ = FindSubtitleFiles(videoPath, ports_.folders);
    int shown = files_.empty() ? -1 : 0;
    for (const std::string& path : dropped) shown = Listed(path);
    if (shown >= 0) Load(shown);
}

void SubtitleTrack::Clear() {
    videoPlaying_ = false;
    entryStarting_ = false;
    droppedWhileStarting_.clear();
    files_.clear();
    shown_ = -1;
    cues_.clear();
    timeline_ = {};
    ShowNothing();
}

void SubtitleTrack::AddFile(const std::string& path) {
    if (entryStarting_) {
        droppedWhileStarting_.push_back(path);
        return;
    }
    if (!videoPlaying_) return;
    ChooseSubtitle(Listed(path));
}

int SubtitleTrack::Listed(const std::string& path) {
    auto found = std::ranges::find(files_, path);
    if (found == files_.end()) found = files_.insert(files_.end(), path);
    return static_cast<int>(found - files_.begin());
}

void SubtitleTrack::ChooseSubtitle(int index) {
    if (index < -1 || index >= static_cast<int>(files_.size())) return;
    cues_.clear();
    timeline_ = {};
    ShowNothing();
    shown_ = -1;
    if (index >= 0) Load(index);
}

// A file that cannot be read, or holds no SubRip block, stays in the list
// (ticked when chosen) and shows nothing.
void SubtitleTrack::Load(int index) {
    shown_ = index;
    const std::string& path = files_[static_cast<size_t>(index)];
    // Read and parsed on the user-interface thread at the start of a video:
    // a file larger than any film's is refused before it is read, and one
    // that grew meanwhile once it is.
    const std::optional<uint64_t> size = ports_.folders.FileSize(path);
    if (size && *size > kMostSubtitleFileBytes) return Refuse(path, "too large");
    const auto bytes = ports_.files.ReadFileBytes(path);
    if (!bytes) return Refuse(path, "unreadable");
    if (bytes->size() > kMostSubtitleFileBytes) return Refuse(path, "too large");
    auto cues = ReadSubRip(DecodeText(*bytes, ports_.ansi));
    if (!cues) return Refuse(path, "not SubRip");
    cues_ = std::move(*cues);
    timeline_ = CueTimeline(cues_);
    TraceEvent("subtitles loaded", path + " " + std::to_string(cues_.size()));
}

void SubtitleTrack::Follow(double positionSeconds) {
    if (cues_.empty()) return;  // the whole cost of a video without subtitles
    // An engine that answers nothing sensible is at the start.
    const double clamped =
        std::isfinite(positionSeconds) ? std::clamp(positionSeconds, 0.0, 1e9) : 0.0;
    const auto ms = static_cast<int64_t>(std::floor(clamped * 1000.0));
    std::vector<size_t> now = timeline_.ShowingAt(ms);
    if (now == showing_) return;
    showing_ = std::move(now);
    if (showing_.empty()) {
        ports_.view.HideCues();
        TraceEvent("subtitle hidden");
        return;
    }
    std::vector<const SubtitleCue*> cues;
    std::string text;
    for (const size_t i : showing_) {
        cues.push_back(&cues_[i]);
        text += (text.empty() ? "" : "\n") + cues_[i].PlainText();
    }
    ports_.view.ShowCues(cues);
    TraceEvent("subtitle shown", text);
}

void SubtitleTrack::Refuse(const std::string& path, const char* reason) {
    TraceEvent("subtitles refused", path + " " + reason);
}

void SubtitleTrack::ShowNothing() {
    if (showing_.empty()) return;
    showing_.clear();
    ports_.view.HideCues();
    TraceEvent("subtitle hidden");
}

}  // namespace tivolane
