// Form1, the video window ("Ecran"): a top-level window that shows the
// picture of a video file. Its load drives the start-up of the first
// instance (the player's owner gives it the steps: splash, main window, the
// hidden windows, then the program's own command line).
#pragma once

#include <functional>

#include "player/core/views.h"
#include "player/ui/form_win.h"

namespace tivolane {

class Form1 final : public ui::Form, public VideoView {
  public:
    Form1();

    // The rest of the start-up, run by the load.
    std::function<void()> onLoad;
    // The engine's picture is put into this window.
    std::function<void(HWND)> onAttachPicture;

    // VideoView
    // Shows the window with a client area of the picture's size.
    void ShowWindowed(int width, int height) override;
    void AttachPicture() override;
    void ShowPicture() override { Show(); }
    void HidePicture() override { Hide(); }
    void EnterFullScreen() override;
    void ZoomChanged() override;
    void ShowFullScreenPlaylist() override;
    void HideFullScreenOverlays() override;

  protected:
    void OnLoad() override;
    void OnCloseRequest() override { Hide(); }
};

}  // namespace tivolane
