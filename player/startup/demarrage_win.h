// Demarrage, the invisible start-up form ("Starting Tivolane"): its load is
// the program's start. A later launch hands its command line to the running
// instance and stops there; the first instance loads the video window (which
// loads all the others) and then opens, in arrival order, the command lines
// that were handed over while it was loading. What opening a line and
// loading the windows mean is the player owner's (DemarrageLinks).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "player/startup/command_queue.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/startup/instance_handoff_win.h"
#include "player/startup/settings.h"
#include "player/ui/form_win.h"

namespace tivolane {

struct DemarrageLinks {
    PlayerState& state;
    SettingsStore& settings;
    // Opens a command line (own or handed over).
    std::function<void(const std::string&)> openCommandLine;
    // True while an entry's start is under way: lines wait for its end.
    std::function<bool()> entryStarting;
    // Loads the windows: the splash and the main window first.
    std::function<void()> loadWindows;
    // Where opening the waiting lines is posted, to run after what runs now.
    PendingEvents& events;
};

class Demarrage : public ui::Form {
  public:
    Demarrage(ui::ApplicationWindow& application, const InstanceIndicator& indicator,
              std::string commandLine, DemarrageLinks links);

    // true when this launch handed over to a running instance and must end.
    bool HandedOver() const { return handedOver_; }
    // Queues a command line; once the video window has loaded it is opened as
    // soon as no other line or file is being opened.
    void QueueCommandLine(const std::string& text);
    // Opens the lines that wait, in arrival order, unless something is being opened.
    void OpenWaitingLines();
    // An entry's start is over: the lines that wait are opened from the message loop.
    void EntryStartEnded();

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override {}

  private:
    void PostOpenWaitingLines();

    ui::ApplicationWindow& application_;
    const InstanceIndicator& indicator_;
    std::string commandLine_;
    DemarrageLinks links_;
    std::unique_ptr<ClsRecupArguments> monInstance_;
    CommandQueue list1_;
    std::deque<std::string> waiting_;  // received after loading, not opened yet
    bool opening_ = false;
    bool handedOver_ = false;
};

}  // namespace tivolane
