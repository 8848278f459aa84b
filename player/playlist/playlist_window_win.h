// Form3 ("Playliste"): the playlist window docked below the main window.
// Loaded hidden at start.
#pragma once

#include "player/ui/form_win.h"

namespace tivolane {

class Form3 : public ui::Form {
public:
    Form3()
        : Form(ui::FormDesign{.caption = L"Playliste",
                              .widthTwips = 5565,
                              .heightTwips = 3000,
                              .showInTaskbar = false}) {}

protected:
    void OnCloseRequest() override { Hide(); }
};

}  // namespace tivolane
