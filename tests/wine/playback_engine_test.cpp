// The DirectShow engine and the AVI facts against the real platform, on
// media files the test command generates (TIVOLANE_FIXTURES names their folder).
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/handles_win.h"
#include "player/playback/avi_info_win.h"
#include "player/playback/file_bytes_win.h"
#include "player/playback/media_engine_win.h"
#include "player/ui/call_answering_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

std::string Fixture(const char* name) {
    const char* folder = std::getenv("TIVOLANE_FIXTURES");
    return folder ? std::string(folder) + "\\" + name : std::string();
}

void Wait(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
}

int ThreadsOfThisProcess() {
    const ui::UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{sizeof(thread)};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more;
         more = Thread32Next(snapshot.Get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

struct EngineTest : ::testing::Test {
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (Fixture("a.wav").empty()) GTEST_SKIP() << "TIVOLANE_FIXTURES is not set";
    }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(EngineTest, OpensEveryKindWithItsDurationAndPictureSize) {
    for (const char* name : {"a.wav", "a.mp3", "raw.avi", "cinepak.avi", "a.mpg"}) {
        SCOPED_TRACE(name);
        DirectShowEngine engine;
        const bool video = std::string(name).find(".avi") != std::string::npos ||
                           std::string(name).find(".mpg") != std::string::npos;
        ASSERT_TRUE(engine.Create(Fixture(name), !video));
        EXPECT_NEAR(engine.Duration(), 3.0, 0.15);
        long width = 0, height = 0;
        EXPECT_EQ(engine.VideoSize(&width, &height), video);
        if (video) EXPECT_EQ(width * 1000 + height, 160 * 1000 + 120);
        engine.Release();
        EXPECT_FALSE(engine.Loaded());
    }
}

TEST_F(EngineTest, SoundPlaysSeeksAndChangesRate) {
    // Running a video graph without the player's windows stops answering
    // under Wine 8 in a test process; the e2e tier plays video in the player.
    for (const char* name : {"a.wav", "a.mp3"}) {
        SCOPED_TRACE(name);
        DirectShowEngine engine;
        ASSERT_TRUE(engine.Create(Fixture(name), true));
        engine.SetVolume(-2500);
        engine.Run();
        Wait(400);
        EXPECT_GT(engine.CurrentPosition(), 0.05);
        engine.Pause();
        engine.SetCurrentPosition(1.5);
        EXPECT_NEAR(engine.CurrentPosition(), 1.5, 0.05);
        engine.SetRate(2.0);
        engine.Run();
        Wait(300);
        EXPECT_GT(engine.CurrentPosition(), 1.6);
        engine.Stop();
        engine.Release();
    }
}

TEST_F(EngineTest, FilesItCannotRenderFailWithoutAGraph) {
    const std::string garbage = Fixture("garbage.avi");
    {
        std::ofstream out(ui::Widen(garbage).c_str(), std::ios::binary);
        for (int i = 0; i < 5000; ++i) out.put(static_cast<char>((i * 7919) & 0xFF));
    }
    DirectShowEngine engine;
    EXPECT_FALSE(engine.Create(garbage, false));
    EXPECT_FALSE(engine.Create(Fixture("missing.wav"), true));
    EXPECT_FALSE(engine.Create("", true));
    EXPECT_FALSE(engine.Loaded());
    EXPECT_EQ(engine.Duration(), 0);
}

// Under Wine 8 each graph that shows a picture kept a thread of its clock
// for good, so a long list of videos piled threads up.
TEST_F(EngineTest, GraphsThatShowAPictureLeaveNoThreadBehind) {
    DirectShowEngine engine;
    std::vector<int> threads;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(engine.Create(Fixture(i % 2 ? "a.mpg" : "raw.avi"), false));
        engine.KeepPictureHidden();
        engine.Run();
        Wait(300);
        engine.Release();
        Wait(100);
        threads.push_back(ThreadsOfThisProcess());
    }
    // The first graphs start the platform's lasting threads (sound, clock).
    EXPECT_LE(threads[4], threads[1] + 1) << threads[1] << " threads after the second graph";
    EXPECT_FALSE(ui::CallsLeftBehind());
}

// A file refused elsewhere before its build is not touched; one refused
// while it builds may still finish building a little while (the opening then
// refuses it), and the engine builds the next file as before.
TEST_F(EngineTest, AFileRefusedBeforeItsBuildIsNotTouched) {
    DirectShowEngine engine;
    std::vector<std::string> asked;
    engine.GiveUpBuildingWhen([&asked](const std::string& path) {
        asked.push_back(path);
        return path.find("a.wav") != std::string::npos || asked.size() > 2;
    });
    EXPECT_FALSE(engine.Create(Fixture("a.wav"), true));
    EXPECT_EQ(engine.File(), "");
    EXPECT_TRUE(engine.Create(Fixture("cinepak.avi"), false));
    EXPECT_GE(asked.size(), 3u) << "asked again while building";

    engine.GiveUpBuildingWhen({});
    ASSERT_TRUE(engine.Create(Fixture("a.wav"), true));
    engine.Run();
    Wait(300);
    EXPECT_GT(engine.CurrentPosition(), 0.0);
    EXPECT_FALSE(ui::CallsLeftBehind());
}

TEST(AviFileInfo, GivesSizeRateAndLengthOrTheFallbackRate) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (Fixture("cinepak.avi").empty()) GTEST_SKIP() << "TIVOLANE_FIXTURES is not set";
    const AviFileInfo avi = ReadAviFileInfo(Fixture("cinepak.avi"));
    EXPECT_TRUE(avi.read);
    EXPECT_EQ(avi.width, 160);
    EXPECT_EQ(avi.height, 120);
    EXPECT_EQ(avi.frameRate, 25);
    EXPECT_EQ(avi.frameCount, 75);
    EXPECT_DOUBLE_EQ(avi.duration, 3.0);
    // The AVI library also describes WAVE files (one audio stream); a file it
    // cannot open at all gives the fallback rate.
    const AviFileInfo mp3 = ReadAviFileInfo(Fixture("a.mp3"));
    EXPECT_FALSE(mp3.read);
    EXPECT_EQ(mp3.frameRate, 24);
    EXPECT_EQ(mp3.width, 0);
    auto bytes = OpenFileBytes(Fixture("cinepak.avi"));
    ASSERT_TRUE(bytes);
    char riff[4] = {};
    EXPECT_EQ(bytes->ReadAt(0, riff, 4), 4u);
    EXPECT_EQ(std::string(riff, 4), "RIFF");
    EXPECT_EQ(bytes->ReadAt(bytes->Size(), riff, 4), 0u);
    CoUninitialize();
}

}  // namespace
}  // namespace tivolane
