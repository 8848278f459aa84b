// Form2 ("Tivolane2010"), the player's main window. Its load initialises the
// player (settings, displays) and shows it on top without taking the focus;
// its close box quits the player once loading is complete.
#pragma once

#include <memory>
#include <string>

#include "player/playback/displays_win.h"
#include "player/startup/settings.h"
#include "player/ui/form_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

class Form2 : public ui::Form {
  public:
    Form2();
    bool LoadComplete() const { return loadComplete_; }
    const OptionsView& Options() const { return options_; }

    // The title display shows InfoText; the time display shows text.
    void DrawTitle();
    void DrawTimeDisplay(const std::string& text);
    // Timer2 (main tick), Timer3 and Timer4 together; Timer4 alone.
    void SetMainTimers(bool enabled);
    void SetTitleTimer(bool enabled);
    // Timer1: the wake-up volume ramp, one step a second.
    void SetRampTimer(bool enabled);
    // A file failed to open: its end is handled once the current call is over.
    void PostEndOfFailedFile();

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    OptionsView options_;
    std::unique_ptr<ui::WindowTimer> timer1_;
    std::unique_ptr<ui::WindowTimer> timer2_;
    std::unique_ptr<MainDisplays> displays_;
    bool loadComplete_ = false;
};

}  // namespace tivolane
