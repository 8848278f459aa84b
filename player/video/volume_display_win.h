// Form4 ("Affichage"): the small volume indicator shown over full-screen
// video. Loaded hidden at start.
#pragma once

#include "player/ui/form_win.h"

namespace tivolane {

class Form4 : public ui::Form {
public:
    Form4()
        : Form(ui::FormDesign{.caption = L"Affichage",
                              .widthTwips = 1605,
                              .heightTwips = 5910,
                              .border = ui::Border::None,
                              .showInTaskbar = false,
                              .background = RGB(0, 0, 0)}) {}

protected:
    void OnCloseRequest() override { Hide(); }
};

}  // namespace tivolane
