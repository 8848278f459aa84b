// TivolaneCheck.exe, the player's helper that tries media files in a process
// of its own (see file_check.h). It reads one UTF-8 path per line on its
// input and, for each, builds a graph with the player's engine (picture never
// shown), writes "rendered" once the graph is built, pauses it until its
// first sample has reached the renderers (or its end; a line "long <path>"
// also plays it for a while, silent) and writes "plays";
// a file whose graph cannot be built gets "refused". A decoder that crashes
// or hangs leaves no answer: the player kills the helper when an answer is
// late. A fault ends the process at once instead of waiting in the system's
// debugger.
#include <windows.h>

#include <cstdint>
#include <string>

#include "player/playback/media_engine_win.h"
#include "player/ui/text_win.h"

using namespace tivolane;

namespace {

// How long one look at the graph's state may wait, between two rounds of
// window messages.
constexpr long kPollMs = 5;
// A longer trial also plays the file this long after its first sample: some
// decoders fault only on a later frame.
constexpr DWORD kLongTrialMs = 1200;
// The engine's lowest volume: a longer trial is not heard.
constexpr long kSilent = -10000;

LONG WINAPI EndAtOnce(EXCEPTION_POINTERS*) {
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Ends the process without its teardown, which under Wine can itself fault
// in a decoder's library.
[[noreturn]] void EndNow() {
    TerminateProcess(GetCurrentProcess(), 0);
    ExitProcess(0);
}

void Answer(const char* word) {
    const std::string line = std::string(word) + "\n";
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
                   &written, nullptr))
        EndNow();  // the player is gone
}

// The next line of input without its line end; false at the end of input.
bool ReadLine(std::string& line) {
    line.clear();
    char c = 0;
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &read, nullptr) && read == 1) {
        if (c == '\n') return true;
        if (c != '\r') line += c;
    }
    return false;
}

void LetMessagesRun() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Builds the graph as the player does for a file with a picture, with the
// same picture renderer (writing "rendered" when answering), and pauses it
// until every renderer holds its first sample (or the graph ends): the
// decoders have then run on the file; longer: then plays it for a while.
// false when it cannot be built. The renderer that the platform would pick
// by itself costs a few tenths of a second more to build.
bool Plays(const std::string& path, bool answering, bool longer) {
    DirectShowEngine engine;
    if (!engine.Create(path, false)) return false;
    if (answering) Answer("rendered");
    engine.KeepPictureHidden();
    engine.Pause();
    bool ended = false;
    while (!engine.Cued(kPollMs) && !(ended = engine.TakeEndReached())) LetMessagesRun();
    if (!longer || ended) return true;
    engine.SetVolume(kSilent);
    engine.Run();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kLongTrialMs && !engine.TakeEndReached()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        LetMessagesRun();
    }
    return true;
}

}  // namespace

// Builds and runs a graph for a tenth of a second of silence, so that the
// decoders' libraries and the sound device are ready when the first file
// comes. Skipped when a file is already waiting.
void WarmUp() {
    DWORD waiting = 0;
    if (!PeekNamedPipe(GetStdHandle(STD_INPUT_HANDLE), nullptr, 0, nullptr, &waiting, nullptr) ||
        waiting > 0)
        return;
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t file[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"tiv", 0, file)) return;
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kSamples = kRate / 10;
    std::string wav = "RIFF....WAVEfmt ";
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(16, 4);
    put(1, 2);  // PCM, mono, 8-bit
    put(1, 2);
    put(kRate, 4);
    put(kRate, 4);
    put(1, 2);
    put(8, 2);
    wav += "data";
    put(kSamples, 4);
    wav.append(kSamples, static_cast<char>(0x80));
    const uint32_t riffSize = static_cast<uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<char>((riffSize >> (8 * i)) & 0xFF);
    const HANDLE out = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        const bool whole =
            WriteFile(out, wav.data(), static_cast<DWORD>(wav.size()), &written, nullptr);
        CloseHandle(out);
        if (whole) Plays(ui::Narrow(file), false, false);
    }
    DeleteFileW(file);
}

int wmain() {
    SetUnhandledExceptionFilter(EndAtOnce);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) EndNow();
    std::string path;
    WarmUp();
    // "long " before a path asks for the longer trial.
    const std::string longMark = "long ";
    while (ReadLine(path)) {
        const bool longer = path.rfind(longMark, 0) == 0;
        Answer(Plays(longer ? path.substr(longMark.size()) : path, true, longer) ? "plays"
                                                                                 : "refused");
    }
    EndNow();
}
