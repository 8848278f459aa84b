// Form5 ("Options"): the options window. Loaded hidden at start; closing
// only hides it. Its boxes for the alarm, the automatic volume and the
// shutdown at the end keep the ticks the commands give them; the window's
// controls that draw them come with the options window itself.
#pragma once

#include "player/core/views.h"
#include "player/ui/form_win.h"

namespace tivolane {

struct OptionsTicks {
    bool alarm = false;
    bool autoVolume = false;
    bool shutdown = false;
};

class Form5 final : public ui::Form, public OptionsWindow {
  public:
    Form5()
        : Form(ui::FormDesign{.caption = L"Options",
                              .widthTwips = 6240,
                              .heightTwips = 4200,
                              .border = ui::Border::None,
                              .showInTaskbar = false,
                              .centred = true}) {}

    // OptionsWindow
    void ShowOptions() override { Show(); }
    void ShowTicks(bool alarm, bool autoVolume, bool shutdown) override {
        ticks_ = {alarm, autoVolume, shutdown};
    }

    const OptionsTicks& Ticks() const { return ticks_; }

  protected:
    void OnCloseRequest() override { Hide(); }

  private:
    OptionsTicks ticks_;
};

}  // namespace tivolane
