// Form5 ("Options"): the options window. Loaded hidden at start; closing
// only hides it.
#pragma once

#include "player/ui/form_win.h"

namespace tivolane {

class Form5 : public ui::Form {
public:
    Form5()
        : Form(ui::FormDesign{.caption = L"Options",
                              .widthTwips = 6240,
                              .heightTwips = 4200,
                              .border = ui::Border::None,
                              .showInTaskbar = false,
                              .centred = true}) {}

protected:
    void OnCloseRequest() override { Hide(); }
};

}  // namespace tivolane
