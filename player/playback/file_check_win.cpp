#include "player/playback/file_check_win.h"

#include <utility>

#include "common/handles_win.h"
#include "player/core/trace.h"

namespace tivolane {
namespace {

using std::chrono::milliseconds;

// Building a graph in a helper that has just started loads the decoders'
// libraries, seconds under load; once built, a playable file gives its first
// sample within a fraction of a second.
constexpr milliseconds kBuildLimit{7000};
constexpr milliseconds kRunLimit{3500};
constexpr DWORD kPollMs = 5;

}  // namespace

// The running helper: its job (which kills it when closed), its process and
// the player's ends of its input and output pipes.
struct HelperFileCheck::Helper {
    ui::UniqueKernelHandle job;
    ui::UniqueKernelHandle process;
    ui::UniqueKernelHandle input;
    ui::UniqueKernelHandle output;
    std::string received;

    static std::unique_ptr<Helper> Start(const std::wstring& program);
    bool Ended() const { return WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0; }
    bool Write(const std::string& line) const {
        DWORD written = 0;
        return WriteFile(input.Get(), line.data(), static_cast<DWORD>(line.size()), &written,
                         nullptr) &&
               written == line.size();
    }
    // The next whole line the helper wrote, if any, without waiting.
    bool NextLine(std::string& line) {
        DWORD waiting = 0;
        while (PeekNamedPipe(output.Get(), nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
            std::string chunk(waiting, '\0');
            DWORD read = 0;
            if (!ReadFile(output.Get(), chunk.data(), waiting, &read, nullptr)) break;
            received.append(chunk, 0, read);
        }
        const size_t end = received.find('\n');
        if (end == std::string::npos) return false;
        line = received.substr(0, end);
        received.erase(0, end + 1);
        return true;
    }
};

std::unique_ptr<HelperFileCheck::Helper> HelperFileCheck::Helper::Start(
    const std::wstring& program) {
    auto helper = std::make_unique<Helper>();
    helper->job.Reset(CreateJobObjectW(nullptr, nullptr));
    if (!helper->job) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(helper->job.Get(), JobObjectExtendedLimitInformation, &limits,
                            sizeof(limits));
    // Only the helper's ends of the pipes are inherited.
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE theirInput = nullptr;
    HANDLE ourInput = nullptr;
    HANDLE ourOutput = nullptr;
    HANDLE theirOutput = nullptr;
    if (!CreatePipe(&theirInput, &ourInput, &inherited, 0)) return nullptr;
    ui::UniqueKernelHandle theirInputOwner(theirInput);
    helper->input.Reset(ourInput);
    if (!CreatePipe(&ourOutput, &theirOutput, &inherited, 0)) return nullptr;
    ui::UniqueKernelHandle theirOutputOwner(theirOutput);
    helper->output.Reset(ourOutput);
    SetHandleInformation(ourInput, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(ourOutput, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = theirInput;
    startup.hStdOutput = theirOutput;
    startup.hStdError = theirOutput;
    // The program's path, quoted, is the whole command line: files go through the pipe.
    std::wstring commandLine = L"\"" + program + L"\"";
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started))
        return nullptr;
    helper->process.Reset(started.hProcess);
    const ui::UniqueKernelHandle thread(started.hThread);
    if (!AssignProcessToJobObject(helper->job.Get(), started.hProcess)) {
        TerminateProcess(started.hProcess, 1);
        return nullptr;
    }
    ResumeThread(started.hThread);
    return helper;
}

HelperFileCheck::HelperFileCheck(std::wstring helper, PendingEvents& events,
                                 std::function<bool()> giveUp)
    : program_(std::move(helper)), events_(events), giveUp_(std::move(giveUp)) {}

HelperFileCheck::~HelperFileCheck() = default;

void HelperFileCheck::StartHelper() {
    if (!helper_) helper_ = Helper::Start(program_);
}

void HelperFileCheck::Begin(const std::string& path) { BeginTrial(path, false); }

void HelperFileCheck::TryAhead(const std::string& path) { BeginTrial(path, true); }

void HelperFileCheck::BeginTrial(const std::string& path, bool longer) {
    if (!trying_.empty() || verdicts_.count(path) || path == faulted_) return;
    Send(path, longer);
}

void HelperFileCheck::Send(const std::string& path, bool longer) {
    began_ = Clock::now();
    deadline_ = began_ + kBuildLimit;
    trying_ = path;
    // One line per path: a line end inside a path would be read as two.
    if (path.find_first_of("\r\n") != std::string::npos) return Settle(false, "not a path");
    if (!helper_ || helper_->Ended()) helper_ = Helper::Start(program_);
    // With no helper the file is opened as it would be without one.
    if (!helper_ || !helper_->Write((longer ? "long " : "") + path + "\n"))
        Settle(true, "helper not started");
}

void HelperFileCheck::Follow() {
    if (trying_.empty()) return;
    std::string line;
    while (helper_->NextLine(line)) {
        if (line != "rendered") return Settle(line == "plays", line.c_str());
        deadline_ = Clock::now() + kRunLimit;
    }
    const bool ended = helper_->Ended();
    if (!ended && Clock::now() <= deadline_) return;
    // Crashed or stuck: the helper goes with its job, and a fresh one warms up.
    helper_ = Helper::Start(program_);
    Settle(false, ended ? "helper ended" : "no answer");
}

void HelperFileCheck::Settle(bool plays, const char* why) {
    const auto spent = std::chrono::duration_cast<milliseconds>(Clock::now() - began_).count();
    TraceEvent("file check", std::string(why) + " " + std::to_string(spent) + " ms " + trying_);
    verdicts_[std::exchange(trying_, {})] = plays;
}

bool HelperFileCheck::Refused(const std::string& path) {
    if (!faulted_.empty() && path == faulted_) return true;
    Follow();
    const auto found = verdicts_.find(path);
    return found != verdicts_.end() && !found->second;
}

bool HelperFileCheck::Plays(const std::string& path) {
    if (!faulted_.empty() && path == faulted_) {
        TraceEvent("file check", "brought the player down before " + path);
        return false;
    }
    Begin(path);
    while (true) {
        Follow();
        if (const auto found = verdicts_.find(path); found != verdicts_.end()) {
            const bool plays = found->second;
            verdicts_.erase(found);
            return plays;
        }
        if (trying_.empty()) Send(path, false);  // the helper was busy with another file
        if (giveUp_()) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        events_.LetPendingEventsRun();
    }
}

}  // namespace tivolane
