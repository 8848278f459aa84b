// The hand-over between two ClsRecupArguments through the real window
// manager and registry, both in this process (the search and the rendezvous
// work the same across processes; the e2e tier shows that).
#include "player/startup/instance_handoff_win.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "player/startup/settings_win.h"
#include "player/ui/application_window_win.h"
#include "common/handles_win.h"

namespace tivolane {
namespace {

struct HandoffTest : ::testing::Test {
    RegistrySettingsStore settings;
    ui::ApplicationWindow firstApplication{L"Tivolane Handoff Test"};
    // Made after the first instance's own search, which must find nothing.
    std::optional<ui::ApplicationWindow> laterWindow;
    ui::UniqueWindow host{CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr,
                                          nullptr, nullptr, nullptr)};
    ClsRecupArguments first{firstApplication, settings};
    std::vector<std::string> received;

    void SetUp() override {
        first.ReceiveOutputs = [this](const std::string& text) { received.push_back(text); };
        first.InitClass(host.Get());
        first.SetActionCmd(ClsRecupArguments::kHandOver);
        ASSERT_FALSE(first.PrevInstace()) << "another window answers to the test title";
        laterWindow.emplace(L"Tivolane Handoff Test");
    }
    ui::ApplicationWindow& laterApplication() { return *laterWindow; }

    void PublishHandle(uintptr_t handle) {
        settings.Write("Tivolane", "HwndInstance", "Hwnd", std::to_string(handle));
    }
};

TEST_F(HandoffTest, ALaterLaunchHandsOverItsWholeLineAsOneText) {
    ASSERT_TRUE(first.OwnTextHwnd());
    EXPECT_EQ(settings.Read("Tivolane", "HwndInstance", "Hwnd"),
              std::to_string(reinterpret_cast<uintptr_t>(first.OwnTextHwnd())));

    const std::vector<std::string> lines = {
        R"("C:\musique\été.mp3" "C:\b c\d.wav")",
        // Names beyond any ANSI code page come through whole.
        R"("C:\Мой трек.wav" "C:\東京\🎵 note.wav")",
        std::string(1 << 20, 'x'),  // far beyond an edit box's typing limit
    };
    for (const std::string& line : lines) {
        ClsRecupArguments later(laterApplication(), settings);
        later.SetCommandLine(line);
        later.SetActionCmd(ClsRecupArguments::kHandOver);
        EXPECT_TRUE(later.PrevInstace());
        EXPECT_EQ(later.PrevHwnd(), firstApplication.Hwnd());
        EXPECT_EQ(later.PrevTextHwnd(), first.OwnTextHwnd());
        EXPECT_EQ(laterApplication().Title(), L"Tivolane Handoff Test") << "title restored";
    }
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], lines[0]);
    EXPECT_EQ(received[1], lines[1]);
    EXPECT_EQ(received[2].size(), lines[2].size());
    EXPECT_EQ(received[2], lines[2]);
}

TEST_F(HandoffTest, AnEmptyLineIsNeverSent) {
    ClsRecupArguments later(laterApplication(), settings);
    later.SetActionCmd(ClsRecupArguments::kHandOver);
    EXPECT_TRUE(later.PrevInstace());
    EXPECT_EQ(later.SendTexte(""), 0);
    EXPECT_TRUE(received.empty());
}

TEST_F(HandoffTest, AStaleOrForeignPublishedHandleGetsNothing) {
    ui::UniqueWindow foreignEdit{CreateWindowExW(0, L"edit", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                                 nullptr, nullptr, nullptr)};
    // A foreign edit window of this same process passes the owner check, so
    // the foreign case uses a window of another class.
    const uintptr_t stale[] = {0x7ffff0, reinterpret_cast<uintptr_t>(host.Get())};
    for (uintptr_t handle : stale) {
        PublishHandle(handle);
        ClsRecupArguments later(laterApplication(), settings);
        later.SetCommandLine("C:\\a.mp3");
        later.SetActionCmd(ClsRecupArguments::kHandOver);
        EXPECT_TRUE(later.PrevInstace());
        EXPECT_EQ(later.PrevTextHwnd(), nullptr);
    }
    EXPECT_TRUE(received.empty());
    wchar_t hostText[16] = {};
    GetWindowTextW(host.Get(), hostText, 16);
    EXPECT_STREQ(hostText, L"host");
}

TEST_F(HandoffTest, ALaunchThatOwnsNoTextWindowDoesNotOverwriteTheRendezvous) {
    const auto published = settings.Read("Tivolane", "HwndInstance", "Hwnd");
    ui::ApplicationWindow lonely{L"Tivolane Handoff Nobody"};
    ClsRecupArguments later(lonely, settings);
    later.SetActionCmd(ClsRecupArguments::kHandOver);
    EXPECT_FALSE(later.PrevInstace());
    EXPECT_EQ(settings.Read("Tivolane", "HwndInstance", "Hwnd"), published);
}

}  // namespace
}  // namespace tivolane
