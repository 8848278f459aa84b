// Demarrage, the invisible start-up form ("Starting Tivolane"): its load is
// the program's start. A later launch hands its command line to the running
// instance and stops there; the first instance loads the video window (which
// loads all the others) and then opens, in arrival order, the command lines
// that were handed over while it was loading.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "player/startup/command_queue.h"
#include "player/startup/instance_handoff_win.h"
#include "player/ui/form_win.h"

namespace tivolane {

class Demarrage : public ui::Form {
  public:
    Demarrage(ui::ApplicationWindow& application, const InstanceIndicator& indicator,
              std::string commandLine);

    // true when this launch handed over to a running instance and must end.
    bool HandedOver() const { return handedOver_; }
    // Queues a command line; once the video window has loaded it is opened as
    // soon as no other line or file is being opened.
    void QueueCommandLine(const std::string& text);
    // Opens the lines that wait, in arrival order, unless something is being opened.
    void OpenWaitingLines();

  protected:
    void OnLoad() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnUnload() override;
    void OnCloseRequest() override {}

  private:
    ui::ApplicationWindow& application_;
    const InstanceIndicator& indicator_;
    std::string commandLine_;
    std::unique_ptr<ClsRecupArguments> monInstance_;
    CommandQueue list1_;
    std::deque<std::string> waiting_;  // received after loading, not opened yet
    bool opening_ = false;
    bool handedOver_ = false;
};

}  // namespace tivolane
