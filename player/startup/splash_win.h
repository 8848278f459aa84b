// frmSplash: the splash window shown while the player loads. Its progress bar
// fills for 2 s, then the window fades out and closes by itself; a key press
// or a click on one of its labels closes it at once.
#pragma once

#include <memory>

#include "player/startup/splash.h"
#include "player/ui/form_win.h"
#include "player/ui/label_win.h"
#include "player/ui/picture_box_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

class FrmSplash : public ui::Form {
  public:
    FrmSplash();

  protected:
    void OnLoad() override;
    void OnUnload() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void Tick();
    void Close();

    SplashProgress progress_;
    std::unique_ptr<ui::Label> lblProductName_[2];
    std::unique_ptr<ui::Label> lblVersion_;
    std::unique_ptr<ui::PictureBox> pictureProg_;
    std::unique_ptr<ui::WindowTimer> timer1_;
};

}  // namespace tivolane
