#include "menucontrol/dpi_context_win.h"

#include "common/library_function_win.h"

namespace kivmenu {
namespace {

// DPI_AWARENESS_CONTEXT is a handle; the header that names it is newer than
// some of the systems the component runs on.
using SetContext = HANDLE(WINAPI*)(HANDLE);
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

// The previous context is null when the call fails (a system that knows the
// function but not version 2): then there is nothing to restore either.
PerMonitorDpiScope::PerMonitorDpiScope() {
    if (SetContext set = SetThreadContext()) previous_ = set(kPerMonitorAwareV2);
}

PerMonitorDpiScope::~PerMonitorDpiScope() {
    if (previous_) SetThreadContext()(previous_);
}

}  // namespace kivmenu
