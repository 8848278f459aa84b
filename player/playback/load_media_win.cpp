// The opening sequence of one file: facts from the file, a new engine graph,
// the video window, the duration, playing from 0 and the title with the
// file's facts.
#include <windows.h>

#include "player/mainwindow/main_window_win.h"
#include "player/options/texts.h"
#include "player/playback/avi_info_win.h"
#include "player/playback/file_bytes_win.h"
#include "player/playback/media_header.h"
#include "player/playback/player_host_win.h"
#include "player/playback/time_format.h"
#include "player/app/player_windows_win.h"
#include "player/core/trace.h"
#include "player/video/video_window_win.h"

namespace tivolane {
namespace {

void ReadFileFacts(PlayerState& state, const std::string& path) {
    const AviFileInfo avi = ReadAviFileInfo(path);
    state.media.VideoWidth = 0;
    state.media.VideoHeight = 0;
    state.media.FrameRate = avi.frameRate;
    if (avi.read) {
        state.media.VideoWidth = static_cast<int16_t>(avi.width);
        state.media.VideoHeight = static_cast<int16_t>(avi.height);
        state.media.FrameCount = avi.frameCount;
        state.media.Duration = avi.duration;
    }
    const std::unique_ptr<ByteSource> bytes = OpenFileBytes(path);
    const MemoryBytes nothing("");
    const ByteSource& file = bytes ? *bytes : static_cast<const ByteSource&>(nothing);
    const MediaHeader header = ReadMediaHeader(DetectMediaKind(path, bytes.get()), file);
    state.media.VideoWidth = static_cast<int16_t>(header.width);
    state.media.VideoHeight = static_cast<int16_t>(header.height);
    if (header.setsCodec) state.media.CodecName = header.codecName;
}

}  // namespace

void PlayerHost::LoadMedia(const std::string& path) {
    PlayerState& state = state_;
    // Until the entry's start is over (EntryStartFinished), other lines and
    // files wait: the engine and the start let window messages run.
    loading_ = true;
    TraceEvent("file opened", path);
    if (state.media.MediaActive) engine_.Release();
    state.ui.InfoText = PlayerTexts().Label(3);
    DrawTitle();
    ReadFileFacts(state, path);
    state.media.AudioOnly = state.media.VideoWidth < 11 || state.media.VideoHeight < 11;

    if (!engine_.Create(path, static_cast<bool>(state.media.AudioOnly))) {
        OpenFailed(path);
        return;
    }
    transport_.StartMedia();
    Form1& form1 = *Windows().form1;
    if (!state.media.AudioOnly) engine_.AttachVideo(form1.Hwnd());
    if (!state.media.AudioOnly) form1.ShowWindowed(state.media.VideoWidth, state.media.VideoHeight);

    state.media.Duration = engine_.Duration();
    if (state.media.Duration == 0) return;
    failuresInARow_ = 0;
    transport_.PlayFrom(0);
    state.ui.ScrollX = 0;
    const std::string duration = FormatTime(state.media.Duration);
    if (state.media.AudioOnly) {
        state.ui.InfoText = state.playlist.CurrentEntryName + " -  " + PlayerTexts().Label(1) + ": " + duration;
        state.ui.TitleIcon = 0;
        DrawTitle();
        form1.Hide();
        state.video.FullScreen = false;
    } else {
        state.ui.InfoText = state.playlist.CurrentEntryName + " - " + PlayerTexts().Label(1) + ": " + duration +
                         " - " + "Codec: " + state.media.CodecName + " - " + PlayerTexts().Label(2) +
                         ": " + std::to_string(state.media.VideoWidth) + " x " +
                         std::to_string(state.media.VideoHeight);
        state.ui.TitleIcon = 1;
        DrawTitle();
        state.alarm.StopVolumeRamp = true;
        form1.Show();
        state.ui.ScreenSaverActive = false;
    }
    state.transport.Paused = false;
    state.transport.Playing = true;
    TraceEvent("entry started", state.playlist.CurrentEntryName);
}

void PlayerHost::OpenFailed(const std::string& path) {
    // A file the engine cannot render: say so in the title and, when it came
    // from a list, go on as if it had ended (not past every entry in a row).
    TraceEvent("file failed", path);
    state_.media.MediaActive = false;
    state_.ui.InfoText = PlayerTexts().Label(81) + " " + state_.playlist.CurrentEntryName;
    DrawTitle();
    ++failuresInARow_;
    failedEntryPending_ = failuresInARow_ < playlist_.Count();
    if (!failedEntryPending_) failuresInARow_ = 0;
}

void PlayerHost::EntryStartFinished() {
    loading_ = false;
    if (failedEntryPending_) {
        failedEntryPending_ = false;
        if (Windows().form2) Windows().form2->PostEndOfFailedFile();
    }
    for (const auto& ended : onLoadingEnded) ended();
}

}  // namespace tivolane
