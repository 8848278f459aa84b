#include "player/playback/media_opening.h"

#include <utility>

#include "player/core/trace.h"
#include "player/playback/resume.h"
#include "player/playback/time_format.h"

namespace tivolane {

void ApplyFileFacts(MediaState& media, const AviFileInfo& avi, const MediaHeader& header) {
    media.FrameRate = avi.frameRate;
    if (avi.read) {
        media.FrameCount = avi.frameCount;
        media.Duration = avi.duration;
    }
    media.VideoWidth = static_cast<int16_t>(header.width);
    media.VideoHeight = static_cast<int16_t>(header.height);
    if (header.setsCodec) media.CodecName = header.codecName;
}

std::string PlayingTitle(const PlayerState& state, const TextTables& texts) {
    const MediaState& media = state.media;
    const std::string duration = FormatTime(media.Duration);
    const std::string& name = state.playlist.CurrentEntryName;
    if (media.AudioOnly) return name + " -  " + texts.Label(1) + ": " + duration;
    return name + " - " + texts.Label(1) + ": " + duration + " - " + "Codec: " + media.CodecName +
           " - " + texts.Label(2) + ": " + std::to_string(media.VideoWidth) + " x " +
           std::to_string(media.VideoHeight);
}

void MediaOpening::LoadMedia(const std::string& path) {
    MediaState& media = state_.media;
    // Until the entry's start is over (EntryStartFinished), other lines and
    // files wait: the engine and the start let window messages run.
    loading_ = true;
    for (const auto& started : onLoadingStarted) started();
    // Notches turned meanwhile would land on the next file as a stale step.
    ports_.wheel.ListenToWheel(false);
    TraceEvent("file opened", path);
    if (media.MediaActive) ports_.engine.Release();
    ports_.view.ClearProgress();
    ports_.check.Begin(path);  // tried beside us while we build our own graph
    state_.ui.InfoText = ports_.texts.Label(3);
    ports_.view.DrawTitle();
    {
        const std::unique_ptr<ByteSource> bytes = ports_.files.OpenBytes(path);
        const MemoryBytes nothing("");
        const ByteSource& file = bytes ? *bytes : static_cast<const ByteSource&>(nothing);
        const std::string kind = DetectMediaKind(path, bytes.get());
        // Only AVI files go to the AVI library: it opens WAV files too, and
        // divides by the block size that a broken WAV header gives as 0.
        const AviFileInfo avi = kind == "avi" ? ports_.files.ReadAviFacts(path) : AviFileInfo{};
        ApplyFileFacts(media, avi, ReadMediaHeader(kind, file));
    }
    media.AudioOnly = media.VideoWidth < 11 || media.VideoHeight < 11;

    if (!ports_.engine.Create(path, static_cast<bool>(media.AudioOnly)) ||
        !ports_.check.Plays(path)) {
        ports_.engine.Release();  // built but never run: a decoder that faults has not started
        OpenFailed(path);
        return;
    }
    if (state_.transport.Quitting) return;  // closed while the trial ran
    ports_.transport.StartMedia();
    if (!media.AudioOnly) {
        // Full screen at start, changed while the last picture showed, is
        // taken now that a picture opens.
        VideoState& video = state_.video;
        if (std::exchange(video.StartChoiceWaiting, false))
            video.FullScreen = video.StartFullScreen;
        ports_.video.AttachPicture();
        if (state_.video.FullScreen)
            ports_.video.EnterFullScreen();
        else
            ports_.video.ShowWindowed(media.VideoWidth, media.VideoHeight);
        if (state_.transport.Quitting) return;  // closed while the picture was placed
    }

    media.Duration = ports_.engine.Duration();
    failuresInARow_ = 0;
    // Without a duration (a file too short, or one the engine cannot time)
    // the graph runs outside transport control: the file stays inactive and
    // the main tick ends it when the graph ends.
    const double start = ports_.resume.StartOf(path, media.Duration);
    if (media.Duration != 0) ports_.transport.PlayFrom(start);
    state_.ui.ScrollX = 0;
    state_.ui.InfoText =
        media.Resumed ? ResumedTitle(ports_.texts, start) : PlayingTitle(state_, ports_.texts);
    if (media.AudioOnly) {
        state_.ui.TitleIcon = 0;
        ports_.view.DrawTitle();
        ports_.video.HidePicture();
        ports_.video.HideFullScreenOverlays();
        state_.video.FullScreen = false;
        ports_.frame.Restore();
    } else {
        state_.ui.TitleIcon = 1;
        ports_.view.DrawTitle();
        // Like a drag of the main window, this is a user action: it ends a
        // wake-up ramp. With no button down it only lays the windows out.
        state_.alarm.StopVolumeRamp = true;
        ports_.frame.DragAndDock();
        // The drag's own message loop runs while a button is still held (the
        // double-click that started the entry): a close request handled there
        // has unloaded every window, which showing the picture would load again.
        if (state_.transport.Quitting) return;
        ports_.video.ShowPicture();
        state_.ui.ScreenSaverActive = false;
    }
    state_.transport.Paused = false;
    state_.transport.Playing = true;
    ports_.wheel.ListenToWheel(true);
    TraceEvent("entry started", state_.playlist.CurrentEntryName);
}

void MediaOpening::OpenFailed(const std::string& path) {
    // A file the engine cannot render: say so in the title and, when it came
    // from a list, go on as if it had ended (not past every entry in a row).
    TraceEvent("file failed", path);
    state_.media.MediaActive = false;
    state_.ui.InfoText = ports_.texts.Label(81) + " " + state_.playlist.CurrentEntryName;
    ports_.view.DrawTitle();
    ++failuresInARow_;
    failedEntryPending_ = failuresInARow_ < ports_.playlist.Count();
    if (!failedEntryPending_) failuresInARow_ = 0;
}

void MediaOpening::EntryStartFinished() {
    loading_ = false;
    if (failedEntryPending_) {
        failedEntryPending_ = false;
        // Handled from the message loop, once the call that started it is over.
        ports_.events.Post([this] { ports_.playlist.EndOfFile(); });
    }
    for (const auto& ended : onLoadingEnded) ended();
}

}  // namespace tivolane
