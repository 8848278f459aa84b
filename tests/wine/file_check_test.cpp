// The check helper against the real platform: TivolaneCheck.exe (built next
// to this test) tries generated media (TIVOLANE_FIXTURES), and is replaced
// when it ends or falls silent during a trial, as it does when a decoder
// faults or hangs.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "common/handles_win.h"
#include "common/program_folder_win.h"
#include "player/playback/file_check_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

std::string InFolder(const char* variable, const char* name) {
    const char* folder = std::getenv(variable);
    return folder ? std::string(folder) + "\\" + name : std::string();
}

class MessageEvents : public PendingEvents {
  public:
    void LetPendingEventsRun() override { ui::LetPendingEventsRun(); }
    void Post(std::function<void()> call) override { call(); }
};

struct FileCheckTest : ::testing::Test {
    void SetUp() override {
        if (InFolder("TIVOLANE_FIXTURES", "a.wav").empty())
            GTEST_SKIP() << "TIVOLANE_FIXTURES is not set";
    }
    MessageEvents events;
    bool giveUp = false;
    HelperFileCheck check{ui::ProgramFolder() + L"TivolaneCheck.exe", events,
                          [this] { return giveUp; }};
};

TEST_F(FileCheckTest, FilesThatPlayPassAndOthersAreRefusedWithTheHelperKeptWarm) {
    const std::string noise = ui::Narrow(ui::ProgramFolder()) + "check-noise.avi";
    std::ofstream(noise, std::ios::binary) << std::string(20000, '\x5a');
    check.TryAhead(InFolder("TIVOLANE_FIXTURES", "a.mp3"));  // the longer trial, asked for later
    EXPECT_TRUE(check.Plays(InFolder("TIVOLANE_FIXTURES", "a.wav")));
    EXPECT_TRUE(check.Plays(InFolder("TIVOLANE_FIXTURES", "a.mp3")));
    EXPECT_FALSE(check.Plays(noise));
    EXPECT_FALSE(check.Plays("Z:\\no\\such\\file.wav"));
    EXPECT_TRUE(check.Plays(InFolder("TIVOLANE_FIXTURES", "cinepak.avi")));
    check.RefuseWithoutTrial(InFolder("TIVOLANE_FIXTURES", "b.wav"));
    EXPECT_FALSE(check.Plays(InFolder("TIVOLANE_FIXTURES", "b.wav"))) << "remembered from a fault";
    DeleteFileW(ui::Widen(noise).c_str());
}

// The process id of this test's helper; 0 when there is none.
DWORD HelperProcess() {
    const ui::UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W process{sizeof(process)};
    for (BOOL more = Process32FirstW(snapshot.Get(), &process); more;
         more = Process32NextW(snapshot.Get(), &process))
        if (process.th32ParentProcessID == GetCurrentProcessId() &&
            lstrcmpiW(process.szExeFile, L"TivolaneCheck.exe") == 0)
            return process.th32ProcessID;
    return 0;
}

// Stops every thread of the process, as a decoder that hangs stops the helper.
void Freeze(DWORD processId) {
    const ui::UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{sizeof(thread)};
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more;
         more = Thread32Next(snapshot.Get(), &thread)) {
        if (thread.th32OwnerProcessID != processId) continue;
        const ui::UniqueKernelHandle owned(
            OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread.th32ThreadID));
        if (owned) SuspendThread(owned.Get());
    }
}

// A decoder that faults ends the helper at once without an answer, one that
// hangs leaves it silent: either way the file is refused in time and the
// next file gets a new helper.
TEST_F(FileCheckTest, AHelperThatFallsSilentOrEndsIsReplacedAndTheFileRefused) {
    const std::string wav = InFolder("TIVOLANE_FIXTURES", "a.wav");
    check.TryAhead(wav);  // the longer trial: the helper is busy for over a second
    const DWORD silent = HelperProcess();
    ASSERT_NE(silent, 0u);
    Freeze(silent);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(check.Plays(wav)) << "silent";
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(12))
        << "killed when late";
    EXPECT_TRUE(check.Plays(InFolder("TIVOLANE_FIXTURES", "a.mp3"))) << "a new helper answers";

    check.TryAhead(wav);
    const DWORD ending = HelperProcess();
    ASSERT_NE(ending, silent);
    const ui::UniqueKernelHandle helper(OpenProcess(PROCESS_TERMINATE, FALSE, ending));
    ASSERT_TRUE(helper && TerminateProcess(helper.Get(), 3));
    EXPECT_FALSE(check.Plays(wav)) << "ended";
    EXPECT_TRUE(check.Plays(wav)) << "a new helper answers";
}

}  // namespace
}  // namespace tivolane
