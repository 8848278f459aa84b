// TivolaneCheck.exe, the player's helper that tries media files in a process
// of its own (see file_check.h). It reads one request per line on its input:
// "<path>", "long <path>", or "graph <plan>\t<path>" with the graph the
// player built for the file (graph_plan_win.h). For each it builds a graph
// with the player's engine (picture never shown) — from the plan when there
// is one, which looks for no filter, else from the file — and writes
// "built" or "rendered" accordingly; it then pauses the graph until its first
// sample has reached the renderers (or its end; a "long" request also plays
// it for a while, silent) and writes "plays". A file whose graph cannot be
// built gets "refused". A decoder that crashes or hangs leaves no answer:
// the player kills the helper when an answer is late. A fault ends the
// process at once instead of waiting in the system's debugger.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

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
    static std::string waiting;
    while (waiting.find('\n') == std::string::npos) {
        char chunk[4096];
        DWORD read = 0;
        if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), chunk, sizeof(chunk), &read, nullptr) ||
            read == 0)
            return false;
        waiting.append(chunk, read);
    }
    const size_t end = waiting.find('\n');
    line = waiting.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    waiting.erase(0, end + 1);
    return true;
}

void LetMessagesRun() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// What one line asks for.
struct Request {
    std::string path;
    std::string plan;  // "" to build from the file
    bool longer = false;
};

Request ReadRequest(const std::string& line) {
    static const std::string kLonger = "long ";
    static const std::string kGraph = "graph ";
    Request request{line};
    if (line.rfind(kLonger, 0) == 0) {
        request.path = line.substr(kLonger.size());
        request.longer = true;
    } else if (const size_t tab = line.find('\t');
               line.rfind(kGraph, 0) == 0 && tab != std::string::npos) {
        request.plan = line.substr(kGraph.size(), tab - kGraph.size());
        request.path = line.substr(tab + 1);
    }
    return request;
}

// Builds the graph (writing "built" or "rendered" when answering) and pauses
// it until every renderer holds its first sample (or the graph ends): the
// decoders have then run on the file; longer: then plays it for a while.
// false when it cannot be built.
bool Plays(const Request& request, bool answering) {
    DirectShowEngine engine;
    // A plan that cannot be built here leaves the search for filters.
    const bool built = !request.plan.empty() && engine.CreateFromPlan(request.path, request.plan);
    if (!built && !engine.Create(request.path, true)) return false;
    if (answering) Answer(built ? "built" : "rendered");
    engine.KeepPictureHidden();
    engine.Pause();
    bool ended = false;
    while (!engine.Cued(kPollMs) && !(ended = engine.TakeEndReached())) LetMessagesRun();
    if (!request.longer || ended) return true;
    engine.SetVolume(kSilent);
    engine.Run();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kLongTrialMs && !engine.TakeEndReached()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        LetMessagesRun();
    }
    return true;
}

// Little-endian fields appended to a byte string, and RIFF chunks whose
// sizes are filled in when they are closed.
class RiffWriter {
  public:
    void Put(uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) data_ += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    void Tag(const char* fourcc) { data_.append(fourcc, 4); }
    // "RIFF" or "LIST" with its form, or a plain chunk when form is null.
    void Open(const char* id, const char* form = nullptr) {
        Tag(id);
        open_.push_back(data_.size());
        Put(0, 4);
        if (form) Tag(form);
    }
    void Close() {
        const size_t at = open_.back();
        open_.pop_back();
        const auto size = static_cast<uint32_t>(data_.size() - at - 4);
        for (int i = 0; i < 4; ++i) data_[at + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
        if (size % 2) data_ += '\0';  // chunks start on even offsets
    }
    void Append(size_t count, char byte) { data_.append(count, byte); }
    void Append(const std::string& bytes) { data_ += bytes; }
    const std::string& Bytes() const { return data_; }

  private:
    std::string data_;
    std::vector<size_t> open_;
};

// A tenth of a second of 8 kHz 8-bit silence: the sound path.
std::string SilentWave() {
    constexpr uint32_t kRate = 8000;
    RiffWriter wav;
    wav.Open("RIFF", "WAVE");
    wav.Open("fmt ");
    wav.Put(1, 2);  // PCM, mono, 8-bit
    wav.Put(1, 2);
    wav.Put(kRate, 4);
    wav.Put(kRate, 4);
    wav.Put(1, 2);
    wav.Put(8, 2);
    wav.Close();
    wav.Open("data");
    wav.Append(kRate / 10, static_cast<char>(0x80));
    wav.Close();
    wav.Close();
    return wav.Bytes();
}

// One black 16 x 16 frame, run-length coded with a one-colour palette: the
// picture path (the AVI reader, the search for a decompressor, the video
// renderer), which costs most of a video file's first opening.
std::string BlackPicture() {
    constexpr uint32_t kSide = 16;
    std::string frame;
    for (uint32_t row = 0; row < kSide; ++row) frame += {static_cast<char>(kSide), 0, 0, 0};
    frame += {0, 1};  // end of picture
    RiffWriter avi;
    avi.Open("RIFF", "AVI ");
    avi.Open("LIST", "hdrl");
    avi.Open("avih");
    for (const uint32_t field : {40000u, 0u, 0u, 0x10u /* has an index */, 1u, 0u, 1u,
                                 static_cast<uint32_t>(frame.size()), kSide, kSide, 0u, 0u, 0u, 0u})
        avi.Put(field, 4);
    avi.Close();
    avi.Open("LIST", "strl");
    avi.Open("strh");
    avi.Tag("vids");
    avi.Tag("mrle");
    for (const uint32_t field : {0u, 0u, 0u, 1u, 25u, 0u, 1u, static_cast<uint32_t>(frame.size()),
                                 0xFFFFFFFFu, 0u})
        avi.Put(field, 4);
    avi.Put(0, 4);  // the frame rectangle
    avi.Put(kSide | (kSide << 16), 4);
    avi.Close();
    avi.Open("strf");
    for (const uint32_t field : {40u, kSide, kSide}) avi.Put(field, 4);
    avi.Put(1, 2);  // planes
    avi.Put(8, 2);  // bits per pixel
    avi.Put(1, 4);  // run-length coded, 8 bits
    for (const uint32_t field : {static_cast<uint32_t>(frame.size()), 0u, 0u, 1u, 1u})
        avi.Put(field, 4);
    avi.Put(0, 4);  // the one colour: black
    avi.Close();
    avi.Close();
    avi.Close();
    avi.Open("LIST", "movi");
    avi.Open("00dc");
    avi.Append(frame);
    avi.Close();
    avi.Close();
    avi.Open("idx1");
    avi.Tag("00dc");
    avi.Put(0x10, 4);  // a key frame
    avi.Put(4, 4);     // its place after "movi"
    avi.Put(static_cast<uint32_t>(frame.size()), 4);
    avi.Close();
    avi.Close();
    return avi.Bytes();
}

// Tries these bytes as a file, unless a file is already waiting.
void WarmUpWith(const std::string& bytes) {
    DWORD waiting = 0;
    if (!PeekNamedPipe(GetStdHandle(STD_INPUT_HANDLE), nullptr, 0, nullptr, &waiting, nullptr) ||
        waiting > 0)
        return;
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t file[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"tiv", 0, file)) return;
    const HANDLE out = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        const bool whole =
            WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(out);
        if (whole) Plays(Request{ui::Narrow(file)}, false);
    }
    DeleteFileW(file);
}

}  // namespace

// Builds and runs a graph for a short sound and one for a small picture, so
// that the decoders' libraries, the sound device and the video renderer are
// ready when the first file comes. Skipped when a file is already waiting.
void WarmUp() {
    WarmUpWith(SilentWave());
    WarmUpWith(BlackPicture());
}

int wmain() {
    SetUnhandledExceptionFilter(EndAtOnce);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) EndNow();
    WarmUp();
    for (std::string line; ReadLine(line);)
        Answer(Plays(ReadRequest(line), true) ? "plays" : "refused");
    EndNow();
}
