// The desktop adapters against the real system: frames decoded by the AVI
// file library, JPEG by GDI+, string values of the registry, the screen
// saver switches held and given back, the wheel over the player's windows,
// and the tray icon's removal as the shell sees it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "player/core/trace.h"
#include "player/desktop/desktop_input_win.h"
#include "player/desktop/desktop_win.h"
#include "player/desktop/file_types_win.h"
#include "player/desktop/screenshot_win.h"
#include "player/desktop/tray_icon_win.h"
#include "player/ui/call_answering_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

std::string Fixture(const char* name) {
    const char* folder = std::getenv("TIVOLANE_FIXTURES");
    return folder ? std::string(folder) + "\\" + name : std::string();
}

std::string TempPath(const char* name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return ui::Narrow(folder) + name;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(ui::Widen(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AviFrameDecoder, DecodesAFrameTo24BitsAndRefusesWhatIsNotAnAviFile) {
    if (Fixture("cinepak.avi").empty()) GTEST_SKIP() << "TIVOLANE_FIXTURES is not set";
    AviFrameDecoder decoder;
    const DecodedFrame frame = decoder.DecodeFrame(Fixture("cinepak.avi"), 12);
    ASSERT_EQ(frame.outcome, DecodedFrame::Outcome::Decoded);
    ASSERT_TRUE(frame.bitmapFile);
    const std::vector<uint8_t>& bmp = *frame.bitmapFile;
    ASSERT_EQ(bmp.size(), 54u + 160 * 3 * 120);  // the video's own 160 × 120
    EXPECT_EQ(bmp[28], 24);                      // bits per pixel
    // The test pattern is not one flat colour.
    EXPECT_NE(std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 57),
              std::vector<uint8_t>(bmp.end() - 3, bmp.end()));
    for (const char* name : {"a.mpg", "a.wav", "missing.avi"}) {
        EXPECT_EQ(decoder.DecodeFrame(Fixture(name), 0).outcome,
                  DecodedFrame::Outcome::FileUnreadable)
            << name;
    }
    // A frame after the last one gives nothing to save.
    EXPECT_FALSE(decoder.DecodeFrame(Fixture("cinepak.avi"), 100000).bitmapFile);
}

TEST(ScreenshotFiles, WritesTheBmpAndMakesAJpegOfIt) {
    if (Fixture("cinepak.avi").empty()) GTEST_SKIP() << "TIVOLANE_FIXTURES is not set";
    const std::vector<uint8_t> bmp =
        *AviFrameDecoder().DecodeFrame(Fixture("cinepak.avi"), 0).bitmapFile;
    ScreenshotFiles files;
    const std::string bmpPath = TempPath("tivolane shot.bmp");
    const std::string jpgPath = TempPath("tivolane shot.jpg");
    ASSERT_TRUE(files.WriteBytes(bmpPath, bmp));
    EXPECT_EQ(FileBytes(bmpPath), bmp);
    EXPECT_EQ(files.ConvertToJpeg(bmp, jpgPath, 100), "");
    const std::vector<uint8_t> jpeg = FileBytes(jpgPath);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    files.Remove(bmpPath);
    EXPECT_EQ(GetFileAttributesW(ui::Widen(bmpPath).c_str()), INVALID_FILE_ATTRIBUTES);
    files.Remove(jpgPath);
    const std::vector<uint8_t> cut(bmp.begin(), bmp.begin() + 54);
    EXPECT_EQ(files.ConvertToJpeg(cut, jpgPath, 100), "Cannot save the image. GDI+ Error:2");
    EXPECT_EQ(files.ConvertToJpeg(bmp, TempPath("no such folder\\x.jpg"), 100)
                  .rfind("Cannot save the image. GDI+ Error:", 0),
              0u);
    EXPECT_FALSE(files.WriteBytes(TempPath("no such folder\\x.bmp"), bmp));
}

TEST(SystemRegistry, ReadsBackWhatItWritesOnlyStringsAndSeesEveryValue) {
    SystemRegistry registry;
    const std::string key = "Software\\TivolaneDesktopTest\\Sub";
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, key, "x"), "");
    ASSERT_TRUE(registry.WriteString(RegistryRoot::CurrentUser, key, "", "défaut"));
    ASSERT_TRUE(registry.WriteString(RegistryRoot::CurrentUser, key, "x", "Tivolane.exe"));
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, key, ""), "défaut");
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, key, "x"), "Tivolane.exe");
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ui::Widen(key).c_str(), 0, KEY_SET_VALUE, &opened),
              0);
    const DWORD number = 7;
    RegSetValueExW(opened, L"n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof(number));
    RegCloseKey(opened);
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, key, "n"), "");
    // A value exists whatever its type, an empty text included; a missing
    // value or key does not.
    ASSERT_TRUE(registry.WriteString(RegistryRoot::CurrentUser, key, ".wav", ""));
    for (const char* name : {"", "x", "n", ".wav"}) {
        EXPECT_TRUE(registry.Exists(RegistryRoot::CurrentUser, key, name)) << name;
    }
    EXPECT_FALSE(registry.Exists(RegistryRoot::CurrentUser, key, ".avi"));
    EXPECT_FALSE(registry.Exists(RegistryRoot::CurrentUser, key + "\\None", ""));
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TivolaneDesktopTest");
}

// The shell's notification area as the icon's calls reach it: a window of
// the shell's class, on a thread of its own, that answers a removal only
// once it is let go.
class SpyShell {
  public:
    SpyShell() {
        thread_ = CreateThread(nullptr, 0, &SpyShell::Run, this, 0, nullptr);
        WaitForSingleObject(ready_, 5000);
    }
    ~SpyShell() {
        SetEvent(letGo_);
        PostMessageW(window_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 5000);
        for (HANDLE h : {thread_, ready_, added_, removing_, letGo_}) CloseHandle(h);
    }
    // The shell's calls find this window first.
    bool First() const {
        return FindWindowExW(nullptr, nullptr, L"Shell_TrayWnd", nullptr) == window_;
    }
    bool Added() const { return WaitForSingleObject(added_, 5000) == WAIT_OBJECT_0; }
    bool Removing() const { return WaitForSingleObject(removing_, 5000) == WAIT_OBJECT_0; }
    bool Answered() const { return answered_; }
    void LetGo() const { SetEvent(letGo_); }

  private:
    static DWORD WINAPI Run(void* self) {
        auto* spy = static_cast<SpyShell*>(self);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &SpyShell::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Shell_TrayWnd";
        RegisterClassW(&windowClass);
        spy->window_ =
            CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0,
                            1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(spy->window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(spy));
        SetEvent(spy->ready_);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        UnregisterClassW(L"Shell_TrayWnd", GetModuleHandleW(nullptr));
        return 0;
    }
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* spy = reinterpret_cast<SpyShell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_COPYDATA && spy) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data->dwData == NIM_ADD) SetEvent(spy->added_);
            if (data->dwData == NIM_DELETE) {
                SetEvent(spy->removing_);
                WaitForSingleObject(spy->letGo_, 10000);
                spy->answered_ = true;
            }
            return TRUE;
        }
        if (message == WM_CLOSE) {
            DestroyWindow(window);
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HANDLE thread_ = nullptr;
    HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE added_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE removing_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE letGo_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND window_ = nullptr;
    std::atomic<bool> answered_{false};
};

// On a quit the icon's removal reaches the shell while the main window
// still shows; the shell's answer is awaited after. (A shell that never
// answers would leave the call behind for the rest of this process.)
TEST(TrayIcon, TheRemovalIsSentAheadAndItsAnswerAwaitedAtTheEnd) {
    std::vector<std::string> trace;
    SetTraceSink([&](const std::string& line) { trace.push_back(line); });
    SpyShell shell;
    ASSERT_TRUE(shell.First()) << "another notification area comes first";
    const HWND owner = CreateWindowExW(0, L"STATIC", L"Owner", WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    {
        TrayIcon icon(owner);
        ASSERT_TRUE(shell.Added());
        icon.SendRemoval();
        EXPECT_TRUE(shell.Removing()) << "the removal is on its way";
        EXPECT_FALSE(shell.Answered()) << "sending it waited for no answer";
        shell.LetGo();
        for (int waited = 0; waited < 5000 && !shell.Answered(); waited += 10) Sleep(10);
    }
    EXPECT_EQ(trace.back(), "tray icon removed");
    EXPECT_FALSE(ui::CallsLeftBehind());
    DestroyWindow(owner);
    SetTraceSink(nullptr);
}

struct NoTimers : PlayerTimers {
    void SetMainTimers(bool) override {}
    void SetTitleTimer(bool) override {}
    void SetRampTimer(bool) override {}
};
struct NoLifetime : Lifetime {
    void QuitPlayer() override {}
};

bool ScreenSaverOn() {
    BOOL on = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &on, 0);
    return on != FALSE;
}

// The windows' class icon, which the tray shows too: the program's own,
// drawn at build time in two sizes.
TEST(ProgramIcon, IsInTheModuleAtBothSizes) {
    for (const int size : {32, 16}) {
        const HICON icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"APPICON", IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colours{};
        GetObjectW(info.hbmColor, sizeof(colours), &colours);
        EXPECT_EQ(colours.bmWidth, size);
        EXPECT_EQ(colours.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(SystemDesktop, HoldsTheScreenSaverOffAndGivesItBackAsItWas) {
    const bool before = ScreenSaverOn();
    for (const bool userSetting : {true, false}) {
        SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, userSetting, nullptr, 0);
        UiState ui;
        NoTimers timers;
        NoLifetime lifetime;
        {
            SystemDesktop desktop(ui, timers, lifetime);
            desktop.KeepScreenAwake();
            desktop.KeepScreenAwake();  // a second entry starts
            EXPECT_FALSE(ScreenSaverOn());
            EXPECT_FALSE(static_cast<bool>(ui.ScreenSaverActive));
            desktop.AllowScreenSaver();
            EXPECT_EQ(ScreenSaverOn(), userSetting);
            EXPECT_TRUE(static_cast<bool>(ui.ScreenSaverActive));
            desktop.KeepScreenAwake();
        }
        // A player that ends while holding it gives it back too.
        EXPECT_EQ(ScreenSaverOn(), userSetting);
    }
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, before, nullptr, 0);
}

// The wheel reached the listener before any file opened; and the listener,
// which went before the windows that called it, was called once it had gone.
TEST(WheelListener, HearsTheWheelOnlyWhileSwitchedOnAndNeverOnceItHasGone) {
    TransportState transport;
    ui::Form main(ui::FormDesign{.border = ui::Border::None});
    ui::Form video(ui::FormDesign{.border = ui::Border::None});
    main.Load();
    video.Load();
    const auto turn = [&](const ui::Form& form) {
        SendMessageW(form.Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    };
    std::optional<WheelListener> wheel(std::in_place, transport,
                                       std::initializer_list<ui::Form*>{&main, &video});
    turn(main);
    EXPECT_EQ(transport.WheelAccum, 0) << "off until a file has opened";
    wheel->ListenToWheel(true);
    turn(main);
    turn(video);
    EXPECT_EQ(transport.WheelAccum, 2);
    wheel->ListenToWheel(false);
    turn(video);
    EXPECT_EQ(transport.WheelAccum, 2) << "off while the next entry starts";
    wheel->ListenToWheel(true);
    wheel.reset();
    turn(main);
    turn(video);
    EXPECT_EQ(transport.WheelAccum, 2) << "heard after it went";
}

}  // namespace
}  // namespace tivolane
