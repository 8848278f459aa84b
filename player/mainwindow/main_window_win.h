// Form2 ("Tivolane2010"), the player's main window. Its load initialises the
// player (settings, displays) and shows it on top without taking the focus;
// its close box quits the player once loading is complete.
#pragma once

#include "player/startup/settings.h"
#include "player/ui/form_win.h"

namespace tivolane {

class Form2 : public ui::Form {
public:
    Form2();
    bool LoadComplete() const { return loadComplete_; }
    const OptionsView& Options() const { return options_; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    OptionsView options_;
    bool loadComplete_ = false;
};

}  // namespace tivolane
