#include "player/app/fatal_fault_win.h"

#include <windows.h>

#include <cstdio>
#include <utility>

#include "player/core/trace.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr const char* kSection = "check";
constexpr const char* kKey = "fatal";

struct Remembering {
    SettingsStore* settings = nullptr;
    std::function<std::string()> engineFile;
};

// The filter's only way to what it needs: it is called with the fault alone.
Remembering remembering;

LONG WINAPI OnFatalFault(EXCEPTION_POINTERS* fault) {
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        static_cast<LPCWSTR>(fault->ExceptionRecord->ExceptionAddress), &module);
    wchar_t path[MAX_PATH] = L"?";
    if (module) GetModuleFileNameW(module, path, MAX_PATH);
    const std::wstring name(path);
    char hex[16];
    std::snprintf(hex, sizeof(hex), "%08lX", static_cast<unsigned long>(code));
    TraceEvent("fatal",
               std::string(hex) + " " + ui::Narrow(name.substr(name.find_last_of(L'\\') + 1)));
    // A fault in our own program says nothing about the file.
    if (module != GetModuleHandleW(nullptr) && remembering.settings && remembering.engineFile) {
        const std::string file = remembering.engineFile();
        if (!file.empty()) remembering.settings->Write(kApplicationName, kSection, kKey, file);
    }
    TerminateProcess(GetCurrentProcess(), code);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void EndAtFatalFault(SettingsStore& settings, std::function<std::string()> engineFile) {
    remembering = Remembering{&settings, std::move(engineFile)};
    SetUnhandledExceptionFilter(OnFatalFault);
    // No system box or debugger for a fault: the filter ends the process.
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

std::string FileThatFaulted(SettingsStore& settings) {
    return settings.Read(kApplicationName, kSection, kKey).value_or("");
}

}  // namespace tivolane
