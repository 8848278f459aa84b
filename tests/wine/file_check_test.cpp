// The check helper against the real platform: TivolaneCheck.exe (built next
// to this test) tries generated media (TIVOLANE_FIXTURES) and, where the
// real-world files are at hand (TIVOLANE_REALWORLD_WIN), one whose decoder
// faults.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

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

TEST_F(FileCheckTest, ADecoderThatFaultsTakesDownOnlyTheHelperWhichIsReplaced) {
    const std::string faulting =
        InFolder("TIVOLANE_REALWORLD_WIN", "media\\avi-cinepak-100x75-pcm11k-30s.avi");
    if (faulting.empty())
        GTEST_SKIP() << "TIVOLANE_REALWORLD_WIN is not set (no ../shared/realworld)";
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(check.Plays(faulting));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(12))
        << "killed when late";
    EXPECT_TRUE(check.Plays(InFolder("TIVOLANE_FIXTURES", "a.wav"))) << "a new helper answers";
}

}  // namespace
}  // namespace tivolane
