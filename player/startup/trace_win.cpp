/*
 * Turns on the trace when TIVOLANE_TRACE names a file: the file is opened for appending and shared
 * with other processes, and each trace line is written with the milliseconds since this call and
 * the process id in front of it.
 */
#include "player/startup/trace_win.h"

#include <windows.h>

#include <memory>
#include <string>

#include "player/startup/trace.h"
#include "player/ui/handles_win.h"

namespace tivolane {

void StartTraceFromEnvironment() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetEnvironmentVariableW(L"TIVOLANE_TRACE", path, MAX_PATH + 1);
    // 0 means the variable is unset or unreadable; a value longer than MAX_PATH returns its needed
    // size and is ignored.
    if (length == 0 || length > MAX_PATH) return;
    HANDLE raw = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return;
    // The shared_ptr keeps the handle open for as long as the sink lambda is kept.
    auto file = std::make_shared<ui::UniqueKernelHandle>(raw);
    const ULONGLONG start = GetTickCount64();
    const DWORD pid = GetCurrentProcessId();
    SetTraceSink([file, start, pid](const std::string& line) {
        // One write per line: lines of two instances never interleave.
        std::string text = std::to_string(GetTickCount64() - start) + " " + std::to_string(pid) +
                           " " + line + "\n";
        DWORD written = 0;
        WriteFile(file->Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    });
}

}  // namespace tivolane
