// The media engine on DirectShow: one filter graph per opened file, held by
// its six interfaces, released as a whole when the next file is opened or
// the player quits; the graphs that show a picture share the engine's one
// clock. COM must be initialised on the calling thread.
#pragma once

#include <windows.h>
#include <dshow.h>

#include <functional>
#include <string>
#include <utility>

#include "player/core/media_engine.h"
#include "common/handles_win.h"

namespace tivolane {

class DirectShowEngine : public MediaEngine {
  public:
    DirectShowEngine() = default;
    ~DirectShowEngine() override { Release(); }

    // The graph is built on a thread of its own; the build is given up
    // (the file then counts as not rendered) after a few seconds, or soon
    // after giveUpBuilding says so for the file; a file it says so for
    // before the build is not touched.
    bool Create(const std::string& path, bool audioOnly) override;
    void GiveUpBuildingWhen(std::function<bool(const std::string& path)> giveUpBuilding) {
        giveUpBuilding_ = std::move(giveUpBuilding);
    }
    bool Loaded() const override { return static_cast<bool>(mediaControl_); }
    // The file of the graph; "" when there is none.
    const std::string& File() const { return file_; }
    void Release() override;
    void Run() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() override;
    void SetCurrentPosition(double seconds) override;
    double Duration() override;
    bool TakeEndReached() override;
    void SetRate(double rate) override;
    void SetVolume(long attenuation) override;

    // Shows the picture inside owner at its native size; its mouse and key
    // messages go to owner.
    void AttachVideo(HWND owner);
    // The picture at (left, top), width x height pixels of its owner's client area.
    void PlaceVideo(long left, long top, long width, long height);
    // The picture window never shows by itself (a graph run out of sight).
    void KeepPictureHidden();
    // Whether a pause has been reached: every renderer holds its first
    // sample. Waits up to waitMs for it.
    bool Cued(long waitMs);
    // The picture's native size; false when there is none.
    bool VideoSize(long* width, long* height);

  private:
    // true when the graph has finished pausing.
    bool Paused();
    // A graph that did not stop in time: let go of without a call into it.
    void Abandon();
    // Reads every waiting graph event; true when one says the graph ended.
    bool DrainEvents();
    // Runs the graph, which shows a picture, on pictureClock_.
    void UsePictureClock(const ui::ComPtr<IGraphBuilder>& graph);

    ui::ComPtr<IMediaControl> mediaControl_;
    ui::ComPtr<IMediaPosition> mediaPosition_;
    ui::ComPtr<IBasicAudio> basicAudio_;
    ui::ComPtr<IBasicVideo> basicVideo_;
    ui::ComPtr<IVideoWindow> videoWindow_;
    ui::ComPtr<IMediaEvent> mediaEvent_;
    // The one clock of every graph that shows a picture, made for the first.
    ui::ComPtr<IReferenceClock> pictureClock_;
    std::string file_;
    std::function<bool(const std::string& path)> giveUpBuilding_;
};

}  // namespace tivolane
