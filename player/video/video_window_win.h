// Form1, the video window ("Ecran"): a top-level window that shows the
// picture of a video file. Its load drives the start-up of the first
// instance: splash, main window, the hidden windows, then the program's own
// command line.
#pragma once

#include <string>

#include "player/ui/form_win.h"

namespace tivolane {

class Form1 : public ui::Form {
  public:
    Form1();
    // The process's own arguments, opened at the end of the load.
    void SetCommandLine(std::string commandLine) { commandLine_ = std::move(commandLine); }
    // Shows the window with a client area of the picture's size.
    void ShowWindowed(int width, int height);

  protected:
    void OnLoad() override;
    void OnCloseRequest() override { Hide(); }

  private:
    std::string commandLine_;
};

}  // namespace tivolane
