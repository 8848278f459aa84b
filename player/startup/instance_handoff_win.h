// ClsRecupArguments: the single-instance hand-over. In the first instance it
// owns a hidden "edit" child whose window procedure is replaced so that every
// text written into it raises ReceiveOutputs; the handle of that edit window
// is published in the settings store (section "HwndInstance", key "Hwnd").
// A later launch finds the first instance's application window by its
// caption, writes its whole command line into the published edit window with
// WM_SETTEXT and brings the first instance to the front.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "player/startup/settings.h"
#include "player/ui/application_window_win.h"
#include "common/handles_win.h"
#include "player/ui/subclass_win.h"

namespace tivolane {

class ClsRecupArguments {
  public:
    static constexpr int kHandOver = 1;  // ActionCmd: hand the line over, bring it to the front
    static constexpr int kClose = 2;     // ActionCmd: ask the previous instance to close

    ClsRecupArguments(ui::ApplicationWindow& application, SettingsStore& store);
    ~ClsRecupArguments();
    ClsRecupArguments(const ClsRecupArguments&) = delete;
    ClsRecupArguments& operator=(const ClsRecupArguments&) = delete;

    void SetCommandLine(const std::string& lineCommand) { commandLine_ = lineCommand; }
    const std::string& CommandLine() const { return commandLine_; }
    void SetActionCmd(int newAction) { actionCmd_ = newAction; }
    HWND PrevHwnd() const { return prevHwnd_; }
    HWND PrevTextHwnd() const { return prevTextHwnd_; }
    HWND OwnTextHwnd() const { return ownText_.Get(); }

    // Creates the hidden edit child of `valeur` that receives hand-overs.
    void InitClass(HWND valeur);
    // Looks for a previous instance and acts on ActionCmd; true when one was found.
    bool PrevInstace();
    // Writes CommandLine (replaced by newText when that is not empty) into the
    // previous instance's edit window; 0 when nothing was sent.
    LRESULT SendTexte(const std::string& newText);
    // Brings the previous instance to the front.
    BOOL SowPrev(HWND newHwnd);
    // Asks the previous instance to close.
    BOOL KillPrev(HWND newHwnd);

    // Raised once for every text written into the own edit window.
    std::function<void(const std::string& commandOutputs)> ReceiveOutputs;

  private:
    HWND FindPreviousApplicationWindow();
    HWND ReadPublishedTextWindow();
    bool IsTextWindowOfPrevious(HWND text) const;
    void OnTextWindowMessage(UINT message);

    ui::ApplicationWindow& application_;
    SettingsStore& store_;
    std::string commandLine_;
    int actionCmd_ = 0;
    HWND prevHwnd_ = nullptr;
    HWND prevTextHwnd_ = nullptr;
    ui::UniqueWindow ownText_;
    std::unique_ptr<ui::WindowProcReplacement> replacement_;
};

// The platform's previous-instance indicator: a named mutex of this user's
// session. The first instance holds it for its whole life.
class InstanceIndicator {
  public:
    InstanceIndicator();
    bool PreviousInstance() const { return previous_; }

  private:
    ui::UniqueKernelHandle mutex_;
    bool previous_ = false;
};

}  // namespace tivolane
