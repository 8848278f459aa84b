/*
 * Reads a file path from the environment and, when one fits, opens the file for appending and
 * installs a trace sink that writes each line to it under a named mutex every instance opens.
 */
#include "player/app/trace_file_win.h"

#include <windows.h>

#include <memory>
#include <string>

#include "player/core/trace.h"
#include "common/handles_win.h"

namespace tivolane {

void StartTraceFromEnvironment() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetEnvironmentVariableW(L"TIVOLANE_TRACE", path, MAX_PATH + 1);
    // An unset variable yields 0, and a value too long for the buffer yields the size it needs,
    // which exceeds MAX_PATH; either way tracing stays off.
    if (length == 0 || length > MAX_PATH) return;
    HANDLE raw = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return;
    // Shared pointers let the sink lambda keep both handles open for as long as it is installed.
    auto file = std::make_shared<ui::UniqueKernelHandle>(raw);
    // Every instance appends to the same file: one line at a time, under a
    // lock they share, so that lines of two instances never interleave.
    auto lock = std::make_shared<ui::UniqueKernelHandle>(
        CreateMutexW(nullptr, FALSE, L"Local\\Tivolane.Trace"));
    const ULONGLONG start = GetTickCount64();
    const DWORD pid = GetCurrentProcessId();
    SetTraceSink([file, lock, start, pid](const std::string& line) {
        const std::string text = std::to_string(GetTickCount64() - start) + " " +
                                 std::to_string(pid) + " " + line + "\n";
        // With no mutex, or after a five-second timeout, the line is written anyway without the
        // lock, and no release follows.
        const bool locked = lock->Get() && WaitForSingleObject(lock->Get(), 5000) != WAIT_TIMEOUT;
        DWORD written = 0;
        WriteFile(file->Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        if (locked) ReleaseMutex(lock->Get());
    });
}

}  // namespace tivolane
