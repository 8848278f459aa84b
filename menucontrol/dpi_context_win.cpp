#include "menucontrol/dpi_context_win.h"

#include "common/library_function_win.h"

namespace kivmenu {
namespace {

// DPI_AWARENESS_CONTEXT is a handle; the header that names it is newer than
// some of the systems the component runs on.
using SetContext = HANDLE(WINAPI*)(HANDLE);
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-3));
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));

SetContext SetThreadContext() {
    static const SetContext function = [] {
        SetContext loaded = nullptr;
        if (HMODULE user32 = GetModuleHandleW(L"user32.dll"))
            tivolane::LoadFunction(user32, loaded, "SetThreadDpiAwarenessContext");
        return loaded;
    }();
    return function;
}

}  // namespace

// A system that has the function may still lack version 2 (Wine 8 refuses
// it): per-monitor awareness of the first version is the next best, as the
// manifest's order says. The previous context is null when both calls fail:
// then there is nothing to restore either.
PerMonitorDpiScope::PerMonitorDpiScope() {
    SetContext set = SetThreadContext();
    if (!set) return;
    previous_ = set(kPerMonitorAwareV2);
    if (!previous_) previous_ = set(kPerMonitorAware);
}

PerMonitorDpiScope::~PerMonitorDpiScope() {
    if (previous_) SetThreadContext()(previous_);
}

}  // namespace kivmenu
