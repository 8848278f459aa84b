/*
 * Decides where a long entry starts and what happens to its place when it is left. StartOf reads
 * the store and starts the countdown for the resumed title. EntryPlays and EntryLeft keep or
 * forget the place once per stretch of play, and TitleTimeUp puts the usual title back. The entry_
 * identity, set only by StartOf, links a start to its leaving.
 */
#include "player/playback/resume.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "player/core/trace.h"
#include "player/playback/media_opening.h"
#include "player/playback/time_format.h"

namespace tivolane {
namespace {

constexpr int kResumedLabel = 106;

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

// Example: duration 600 left at 500 leaves 100, past 30 and past 5 % (30), so the place is kept;
// duration 3600 left at 3450 leaves 150, under 5 % (180), so it is not.
bool PlaceWorthKeeping(double duration, double position) {
    const double left = duration - position;
    return duration >= kResumeShortestEntry && position > kResumeMargin && left > kResumeMargin &&
           left > kResumeEndShare * duration;
}

std::string ResumedTitle(const TextTables& texts, double start) {
    return texts.Label(kResumedLabel) + FormatTime(start);
}

double ResumePlaces::StartOf(const std::string& path, double duration) {
    // Counting every start lets TitleTimeUp tell whether another entry has started since the title
    // was shown.
    ++starts_;
    entry_.reset();
    inPlay_ = false;
    state_.media.Resumed = false;
    // The negated test also turns away a NaN duration; entry_ stays empty, so EntryLeft writes
    // nothing for this entry.
    if (outside_ || !state_.options.ResumeOn || !(duration >= kResumeShortestEntry)) return 0;
    entry_ = ports_.files.IdentityOf(path);
    duration_ = duration;
    if (!entry_) return 0;
    const std::optional<double> kept = ports_.store.Find(*entry_);
    // A place the rule would not keep for this duration is not used either.
    if (!kept || !PlaceWorthKeeping(duration, *kept)) return 0;
    // A kept place of 120 s starts at 117 s.
    const double start = std::max(0.0, *kept - kResumeStepBack);
    state_.media.Resumed = true;
    titleOf_ = starts_;
    ports_.countdown.Start(kResumedTitleMs);
    TraceEvent("entry resumed", SecondsText(start));
    return start;
}

void ResumePlaces::EntryPlays() {
    if (entry_) inPlay_ = true;
}

// Once per stretch of play: a stop then the next entry is one leaving.
void ResumePlaces::EntryLeft(double position) {
    // Clearing inPlay_ here makes a second leaving, with no play in between, write nothing.
    if (!entry_ || !std::exchange(inPlay_, false) || !state_.options.ResumeOn) return;
    if (PlaceWorthKeeping(duration_, position))
        ports_.store.Keep(*entry_, position);
    else
        ports_.store.Forget(entry_->path);
}

void ResumePlaces::StartFromBeginning() {
    if (!state_.media.Resumed || !state_.media.MediaActive) return;
    state_.media.Resumed = false;
    if (entry_) ports_.store.Forget(entry_->path);
    TraceEvent("entry restarted");
    ports_.transport.PlayFrom(0);
    state_.transport.Paused = false;
    state_.transport.Playing = true;
}

void ResumePlaces::SetResumeOn(bool on) {
    state_.options.ResumeOn = on;
    if (!on) ports_.store.Clear();
}

void ResumePlaces::WithoutResume(const std::function<void()>& starts) {
    const bool before = std::exchange(outside_, true);
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{outside_, before};
    starts();
}

void ResumePlaces::TitleTimeUp() {
    // Only the title of the entry that resumed, and only while it plays.
    if (std::exchange(titleOf_, 0) != starts_ || !state_.media.MediaActive) return;
    state_.ui.InfoText = PlayingTitle(state_, ports_.texts);
    state_.ui.ScrollX = 0;
    ports_.view.DrawTitle();
}

}  // namespace tivolane
