#include "player/video/subtitle_track.h"

#include <algorithm>
#include <cmath>

#include "player/core/trace.h"

namespace tivolane {

void SubtitleTrack::VideoStarted(const std::string& videoPath) {
    Clear();
    videoPlaying_ = true;
    files_ = FindSubtitleFiles(videoPath, ports_.folders);
    if (!files_.empty()) Load(0);
}

void SubtitleTrack::Clear() {
    videoPlaying_ = false;
    files_.clear();
    shown_ = -1;
    cues_.clear();
    ShowNothing();
}

void SubtitleTrack::AddFile(const std::string& path) {
    if (!videoPlaying_) return;
    auto found = std::find(files_.begin(), files_.end(), path);
    if (found == files_.end()) found = files_.insert(files_.end(), path);
    ChooseSubtitle(static_cast<int>(found - files_.begin()));
}

void SubtitleTrack::ChooseSubtitle(int index) {
    if (index < -1 || index >= static_cast<int>(files_.size())) return;
    cues_.clear();
    ShowNothing();
    shown_ = -1;
    if (index >= 0) Load(index);
}

// A file that cannot be read, or holds no SubRip block, stays in the list
// (ticked when chosen) and shows nothing.
void SubtitleTrack::Load(int index) {
    shown_ = index;
    const std::string& path = files_[static_cast<size_t>(index)];
    const auto bytes = ports_.files.ReadFileBytes(path);
    if (!bytes) {
        TraceEvent("subtitles refused", path + " unreadable");
        return;
    }
    auto cues = ReadSubRip(DecodeText(*bytes, ports_.ansi));
    if (!cues) {
        TraceEvent("subtitles refused", path + " not SubRip");
        return;
    }
    cues_ = std::move(*cues);
    TraceEvent("subtitles loaded", path + " " + std::to_string(cues_.size()));
}

void SubtitleTrack::Follow(double positionSeconds) {
    if (cues_.empty()) return;  // the whole cost of a video without subtitles
    // An engine that answers nothing sensible is at the start.
    const double clamped =
        std::isfinite(positionSeconds) ? std::clamp(positionSeconds, 0.0, 1e9) : 0.0;
    const auto ms = static_cast<int64_t>(std::floor(clamped * 1000.0));
    std::vector<size_t> now = CuesShowingAt(cues_, ms);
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

void SubtitleTrack::ShowNothing() {
    if (showing_.empty()) return;
    showing_.clear();
    ports_.view.HideCues();
    TraceEvent("subtitle hidden");
}

}  // namespace tivolane
