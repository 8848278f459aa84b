#include "player/startup/instance_handoff_win.h"

#include <cstdlib>

#include "player/core/trace.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr const char* kRendezvousSection = "HwndInstance";
constexpr const char* kRendezvousKey = "Hwnd";
constexpr wchar_t kSearchTitle[] = L"Mon Instance";
// A hand-over waits at most this long for the first instance to take it.
constexpr UINT kSendTimeoutMs = 10000;
// A first instance that is still starting may not have published its edit
// window yet; a later launch waits this long for it.
constexpr DWORD kRendezvousWaitMs = 1500;
constexpr DWORD kRendezvousPollMs = 20;

}  // namespace

ClsRecupArguments::ClsRecupArguments(ui::ApplicationWindow& application, SettingsStore& store)
    : application_(application), store_(store) {}

ClsRecupArguments::~ClsRecupArguments() {
    // The old window procedure goes back before the edit window is destroyed.
    replacement_.reset();
    ownText_.Reset();
}

void ClsRecupArguments::InitClass(HWND valeur) {
    ownText_.Reset(CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 0, 0, valeur, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    if (!ownText_) return;
    ShowWindow(ownText_.Get(), SW_HIDE);
    replacement_ = std::make_unique<ui::WindowProcReplacement>(
        ownText_.Get(), [this](UINT message, WPARAM, LPARAM) { OnTextWindowMessage(message); });
}

void ClsRecupArguments::OnTextWindowMessage(UINT message) {
    if (message != WM_SETTEXT) return;
    HWND text = ownText_.Get();
    const LRESULT length = SendMessageW(text, WM_GETTEXTLENGTH, 0, 0);
    if (length < 0) return;
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT read =
        SendMessageW(text, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<size_t>(read < 0 ? 0 : read));
    if (ReceiveOutputs) ReceiveOutputs(ui::Narrow(buffer));
}

HWND ClsRecupArguments::FindPreviousApplicationWindow() {
    // Our own application window must not be found: it is renamed meanwhile.
    const std::wstring kept = application_.Title();
    application_.SetTitle(kSearchTitle);
    HWND found = nullptr;
    for (const wchar_t* windowClass : {ui::kApplicationWindowClass}) {
        if (HWND window = FindWindowW(windowClass, kept.c_str())) found = window;
    }
    application_.SetTitle(kept);
    return found;
}

HWND ClsRecupArguments::ReadPublishedTextWindow() {
    const std::optional<std::string> text =
        store_.Read(kApplicationName, kRendezvousSection, kRendezvousKey);
    if (!text) return nullptr;
    const std::optional<int32_t> number = ParseStoredNumber(*text);
    if (!number) {
        // Handles can exceed 32 bits on a 64-bit system.
        char* end = nullptr;
        const unsigned long long wide = std::strtoull(text->c_str(), &end, 10);
        if (end == text->c_str() || *end != '\0') return nullptr;
        return reinterpret_cast<HWND>(static_cast<uintptr_t>(wide));
    }
    return reinterpret_cast<HWND>(static_cast<intptr_t>(*number));
}

bool ClsRecupArguments::IsTextWindowOfPrevious(HWND text) const {
    // The stored handle may be stale, or reused by a window of some other
    // program: only an edit window of the instance that was found qualifies.
    if (!text || !IsWindow(text)) return false;
    DWORD textProcess = 0;
    DWORD applicationProcess = 0;
    GetWindowThreadProcessId(text, &textProcess);
    GetWindowThreadProcessId(prevHwnd_, &applicationProcess);
    if (textProcess == 0 || textProcess != applicationProcess) return false;
    wchar_t className[16] = {};
    GetClassNameW(text, className, 16);
    return lstrcmpiW(className, L"edit") == 0;
}

bool ClsRecupArguments::PrevInstace() {
    prevHwnd_ = FindPreviousApplicationWindow();
    if (prevHwnd_) {
        prevTextHwnd_ = ReadPublishedTextWindow();
        for (DWORD waited = 0; !IsTextWindowOfPrevious(prevTextHwnd_) && waited < kRendezvousWaitMs;
             waited += kRendezvousPollMs) {
            Sleep(kRendezvousPollMs);
            prevTextHwnd_ = ReadPublishedTextWindow();
        }
        if (!IsTextWindowOfPrevious(prevTextHwnd_)) prevTextHwnd_ = nullptr;
        if (actionCmd_ == kHandOver) {
            SendTexte("");
            SowPrev(nullptr);
            replacement_.reset();
            return true;
        }
        if (actionCmd_ != kClose) return true;
        KillPrev(nullptr);
    }
    // Only an instance that owns an edit window publishes it: a launch that
    // lost the race must not wipe out the first instance's entry.
    if (ownText_) {
        store_.Write(kApplicationName, kRendezvousSection, kRendezvousKey,
                     std::to_string(reinterpret_cast<uintptr_t>(ownText_.Get())));
    }
    return prevHwnd_ != nullptr;
}

LRESULT ClsRecupArguments::SendTexte(const std::string& newText) {
    if (!newText.empty()) commandLine_ = newText;
    if (commandLine_.empty() || !prevTextHwnd_) return 0;
    const std::wstring text = ui::Widen(commandLine_);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(prevTextHwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)) {
        TraceEvent("hand-over failed");
        return 0;
    }
    TraceEvent("hand-over sent", std::to_string(commandLine_.size()) + " bytes");
    return static_cast<LRESULT>(result);
}

BOOL ClsRecupArguments::SowPrev(HWND newHwnd) {
    if (newHwnd) prevHwnd_ = newHwnd;
    if (!prevHwnd_) return 0;
    DWORD process = 0;
    GetWindowThreadProcessId(prevHwnd_, &process);
    // We are the foreground launch: let the first instance take the front.
    AllowSetForegroundWindow(process);
    return SetForegroundWindow(prevHwnd_);
}

BOOL ClsRecupArguments::KillPrev(HWND newHwnd) {
    if (newHwnd) prevHwnd_ = newHwnd;
    if (!prevHwnd_) return 0;
    return PostMessageW(prevHwnd_, WM_CLOSE, 0, 0);
}

InstanceIndicator::InstanceIndicator() {
    mutex_.Reset(CreateMutexW(nullptr, FALSE, L"Local\\Tivolane.Instance"));
    previous_ = GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace tivolane
