#include "player/startup/demarrage_win.h"

#include "player/core/trace.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {
namespace {

// A launch that sees the indicator but not yet the first instance's window
// (it is being created, or renamed for its own search) looks again for this long.
constexpr DWORD kFindPreviousWaitMs = 1500;
constexpr DWORD kFindPreviousPollMs = 20;

}  // namespace

Demarrage::Demarrage(ui::ApplicationWindow& application, const InstanceIndicator& indicator,
                     std::string commandLine, DemarrageLinks links)
    : Form(ui::FormDesign{.caption = L"Starting Tivolane",
                          .widthTwips = 1500,
                          .heightTwips = 1000,
                          .border = ui::Border::None,
                          .showInTaskbar = false}),
      application_(application),
      indicator_(indicator),
      commandLine_(std::move(commandLine)),
      links_(std::move(links)) {}

void Demarrage::OnLoad() {
    monInstance_ = std::make_unique<ClsRecupArguments>(application_, links_.settings);
    monInstance_->ReceiveOutputs = [this](const std::string& text) {
        TraceEvent("command line received", text);
        QueueCommandLine(text);
    };
    const bool previous = indicator_.PreviousInstance();
    if (!previous) monInstance_->InitClass(Hwnd());
    if (!commandLine_.empty()) monInstance_->SetCommandLine(commandLine_);
    monInstance_->SetActionCmd(ClsRecupArguments::kHandOver);
    bool found = monInstance_->PrevInstace();
    for (DWORD waited = 0; previous && !found && waited < kFindPreviousWaitMs;
         waited += kFindPreviousPollMs) {
        Sleep(kFindPreviousPollMs);
        found = monInstance_->PrevInstace();
    }
    if (previous) {
        handedOver_ = true;
        return;
    }
    ui::LetPendingEventsRun();
    if (!commandLine_.empty()) list1_.QueueOwnLine(commandLine_);
    links_.loadWindows();
    if (links_.state.transport.Quitting) return;  // the player closed while it loaded
    opening_ = true;
    list1_.OpenWaiting(links_.openCommandLine);
    opening_ = false;
    OpenWaitingLines();
}

void Demarrage::QueueCommandLine(const std::string& text) {
    // A line arrives while window messages run, possibly in the middle of
    // opening a file; it is opened from the message loop, after what runs.
    list1_.Queue(text, static_cast<bool>(links_.state.video.VideoFormReady),
                 [this](const std::string& line) {
                     waiting_.push_back(line);
                     PostOpenWaitingLines();
                 });
}

void Demarrage::OpenWaitingLines() {
    if (opening_ || links_.entryStarting()) return;
    opening_ = true;
    while (!waiting_.empty() && !links_.state.transport.Quitting) {
        const std::string line = std::move(waiting_.front());
        waiting_.pop_front();
        links_.openCommandLine(line);
    }
    opening_ = false;
}

void Demarrage::EntryStartEnded() { PostOpenWaitingLines(); }

void Demarrage::PostOpenWaitingLines() {
    links_.events.Post([this] {
        if (IsLoaded()) OpenWaitingLines();
    });
}

void Demarrage::OnUnload() { monInstance_.reset(); }

}  // namespace tivolane
