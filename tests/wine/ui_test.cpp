// The toolkit against the real window manager and GDI.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "common/layered_window_win.h"
#include "player/ui/form_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/picture_box_win.h"
#include "player/ui/subclass_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane::ui {
namespace {

// Counts its OnLoad and OnUnload calls so the tests can see each load and unload. Its 3000-twip
// width is checked against the window's pixel width.
class CountingForm : public Form {
  public:
    CountingForm()
        : Form(FormDesign{.caption = L"Counting", .widthTwips = 3000, .heightTwips = 1500}) {}
    int loads = 0;
    int unloads = 0;

  protected:
    void OnLoad() override { ++loads; }
    void OnUnload() override { ++unloads; }
};

// Runs pending messages in steps of 5 ms until `milliseconds` have passed. The unsigned
// subtraction keeps the elapsed time right even if GetTickCount wraps.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        LetPendingEventsRun();
        Sleep(5);
    }
}

TEST(Form, LoadsOnceUnloadsOnCloseAndCanLoadAgain) {
    CountingForm form;
    form.Load();
    // A second Load on a form that is already loaded must not run OnLoad again, so loads stays at
    // 1.
    form.Load();
    EXPECT_EQ(form.loads, 1);
    ASSERT_TRUE(IsWindow(form.Hwnd()));
    EXPECT_FALSE(form.IsVisible()) << "loading does not show";
    const HWND first = form.Hwnd();
    // The message is sent rather than posted, so by the time it returns the form has unloaded and
    // its window is gone.
    SendMessageW(first, WM_CLOSE, 0, 0);
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(IsWindow(first));
    // Showing a form that was unloaded loads it again into a new window, which brings loads to 2.
    form.Show();
    EXPECT_EQ(form.loads, 2);
    EXPECT_TRUE(form.IsVisible());
    RECT rect;
    GetWindowRect(form.Hwnd(), &rect);
    EXPECT_EQ(rect.right - rect.left, TwipsToPixelsX(3000));
}

TEST(WindowTimer, TicksWhileEnabledOnly) {
    CountingForm form;
    form.Load();
    int ticks = 0;
    WindowTimer timer(form, 20, [&] { ++ticks; });
    PumpFor(200);
    // At 20 ms over about 200 ms there are roughly 10 periods. Asking for only 3 leaves room for a
    // slow scheduler.
    EXPECT_GE(ticks, 3);
    timer.SetEnabled(false);
    const int stopped = ticks;
    PumpFor(100);
    EXPECT_EQ(ticks, stopped);
}

// Regression: the main tick (25 ms) switches the title timer on at every
// tick; each switch restarted its countdown, so a 50 ms title timer never ticked.
TEST(WindowTimer, SwitchingOnAnEnabledTimerKeepsItsCountdown) {
    CountingForm form;
    form.Load();
    int ticks = 0;
    WindowTimer timer(form, 50, [&] { ++ticks; });
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 400) {
        // The timer is switched on again about every 10 ms, well inside its 50 ms period. The 3
        // ticks expected in about 400 ms can come only if each switch keeps the running countdown.
        timer.SetEnabled(true);
        PumpFor(10);
    }
    EXPECT_GE(ticks, 3);
}

TEST(PictureBox, FillsInItsUserScaleAndKeepsThePicture) {
    CountingForm form;
    form.Load();
    PictureBox bar(
        form, PictureBoxDesign{
                  .widthTwips = 6000, .heightTwips = 150, .background = RGB(0x40, 0x40, 0x40)});
    // A user scale 40 units wide and 10 high. The fill from 0 to 20 and from 0 to 8 then covers
    // the left half of the columns and 8 of the 10 rows.
    bar.SetScale(0, 0, 40, 10);
    bar.FillBox(0, 0, 20, 8, 0x00FFC0C0);
    const int half = bar.WidthPixels() / 2;
    EXPECT_EQ(bar.PixelAt(0, 0), 0x00FFC0C0u);
    EXPECT_EQ(bar.PixelAt(half - 1, 0), 0x00FFC0C0u);
    // The check is taken 2 pixels past the half so that rounding at the fill's edge cannot change
    // the result.
    EXPECT_EQ(bar.PixelAt(half + 2, 0), RGB(0x40, 0x40, 0x40));
    EXPECT_EQ(bar.PixelAt(0, bar.HeightPixels() - 1), RGB(0x40, 0x40, 0x40)) << "8 of 10 rows";
    bar.FillBox(-5, -5, 100, 100, 0);  // clipped, no write outside
    EXPECT_EQ(bar.PixelAt(bar.WidthPixels() - 1, bar.HeightPixels() - 1), 0u);
    // A column just past the width is outside the box, and PixelAt reports it with CLR_INVALID.
    EXPECT_EQ(bar.PixelAt(bar.WidthPixels(), 0), CLR_INVALID);
}

TEST(Surface, ShowingABlockTellsWhetherAnyPixelChanged) {
    // A 4 × 3 surface holds 12 pixels in rows of 4. Index 3 is (3, 0), just right of the 3-wide
    // block. Index 11 is (3, 2), the last pixel.
    Surface surface(4, 3);
    PixelBlock block{3, 2, std::vector<uint32_t>(6, 0x00112233)};
    EXPECT_TRUE(surface.ShowBlock(block));
    EXPECT_EQ(surface.Bits()[0], 0x00112233u);
    EXPECT_EQ(surface.Bits()[3], 0u) << "beyond the block: black";
    EXPECT_FALSE(surface.ShowBlock(block)) << "the same block again";
    block.pixels[5] = 0x00112234;
    EXPECT_TRUE(surface.ShowBlock(block));
    surface.Bits()[11] = 0x00FFFFFF;  // drawn on by other means
    EXPECT_TRUE(surface.ShowBlock(block)) << "black again outside the block";
    EXPECT_EQ(surface.Bits()[11], 0u);
}

// A quick double-click on a skin button moved two entries, showed and hid
// the playlist, paused twice on the progress bar: the second press counted
// as a press and a click on controls that have no double-click action.
TEST(SurfaceWindow, ADoubleClickIsOneClickUnlessTheControlHandlesIt) {
    CountingForm form;
    form.Load();
    Surface surface(20, 10);
    SurfaceWindow window(form.Hwnd(), 0, 0, surface, true);
    std::string events;
    window.onMouseDown = [&](int, int, int) { events += "down "; };
    window.onMouseUp = [&](int, int, int) { events += "up "; };
    window.onClick = [&] { events += "click "; };
    auto clickTwice = [&] {
        // Both presses are sent back to back, so the second one falls inside the double-click
        // time. With no onDoubleClick set, it yields only an up and no second down or click.
        for (int i = 0; i < 2; ++i) {
            SendMessageW(window.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            SendMessageW(window.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        }
    };
    clickTwice();
    EXPECT_EQ(events, "down up click up ");
    events.clear();
    // Once a double-click handler is set, the second press runs it in place of a second click.
    window.onDoubleClick = [&] { events += "double "; };
    clickTwice();
    EXPECT_EQ(events, "down up click double up ");
}

TEST(WindowProcReplacement, SeesEveryTextAndPutsTheOldProcedureBack) {
    HWND edit = CreateWindowExW(0, L"edit", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    const LONG_PTR original = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    std::vector<std::wstring> seen;
    {
        WindowProcReplacement replacement(edit, [&](UINT message, WPARAM, LPARAM) {
            if (message != WM_SETTEXT) return;
            wchar_t text[32] = {};
            GetWindowTextW(edit, text, 32);  // the old procedure already stored it
            seen.push_back(text);
        });
        SetWindowTextW(edit, L"one");
        // A direct WM_SETTEXT is seen the same way as one sent by SetWindowTextW.
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"two"));
    }
    // Leaving the scope put back the old procedure, so the later "three" goes unseen.
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), original);
    SetWindowTextW(edit, L"three");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"one", L"two"}));
    DestroyWindow(edit);
}

// Unloading a form from inside a message of its list freed the replacement
// while its procedure still ran, which then called the freed observer.
TEST(WindowProcReplacement, MayGoWhileItsWindowHandlesAMessage) {
    // It is static because the class procedure is a captureless lambda, which reaches the test
    // only through this variable.
    static std::function<void()> onPoke;
    WNDCLASSW pokedClass{};
    pokedClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam,
                                LPARAM lParam) -> LRESULT {
        if (message == WM_APP && onPoke) onPoke();
        return DefWindowProcW(window, message, wParam, lParam);
    };
    pokedClass.lpszClassName = L"TivolanePokedWindow";
    RegisterClassW(&pokedClass);
    HWND window = CreateWindowExW(0, pokedClass.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    int observed = 0;
    auto replacement = std::make_unique<WindowProcReplacement>(
        window, [&](UINT message, WPARAM, LPARAM) { observed += message == WM_APP; });
    // It runs inside the WM_APP handling, while the replacement's procedure is still on the stack.
    // It frees the replacement and destroys the window before the observer's turn, so observed
    // must stay 0.
    onPoke = [&] {
        replacement.reset();
        DestroyWindow(window);
    };
    SendMessageW(window, WM_APP, 0, 0);
    // Cleared so that nothing keeps pointing at this test's locals after it ends.
    onPoke = nullptr;
    EXPECT_EQ(observed, 0) << "observed after it went";
    EXPECT_FALSE(IsWindow(window));
}

TEST(SetWindowTransparency, MakesTheWindowLayeredWithTheAskedOpacity) {
    CountingForm form;
    form.Load();
    ASSERT_TRUE(SetWindowTransparency(form.Hwnd(), true, false, 128, RGB(255, 255, 255)));
    EXPECT_TRUE(GetWindowLongPtrW(form.Hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    // Starting the key at 1 shows that the call really wrote the 0 checked below.
    COLORREF key = 1;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(form.Hwnd(), &key, &alpha, &flags));
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(key, 0u) << "black is the transparent colour unless key-only";
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA | LWA_COLORKEY));
    // Key-only with a red key: only LWA_COLORKEY is set, and the key is the colour passed in.
    ASSERT_TRUE(SetWindowTransparency(form.Hwnd(), true, true, 0, RGB(237, 28, 36)));
    GetLayeredWindowAttributes(form.Hwnd(), &key, &alpha, &flags);
    EXPECT_EQ(key, RGB(237, 28, 36));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
}

TEST(LetPendingEventsRun, RunsWaitingMessagesAndKeepsAQuitForTheMainLoop) {
    CountingForm form;
    form.Load();
    // The WM_CLOSE and the quit are queued before the call. The form must unload, and WM_QUIT must
    // still be in the queue, carrying its exit code 7.
    PostMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    PostQuitMessage(7);
    LetPendingEventsRun();
    EXPECT_EQ(form.unloads, 1);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

// A quit made inside a modal loop (a window's move loop) whose own GetMessage
// took the WM_QUIT left the main loop waiting for ever.
TEST(RunMessageLoop, EndsOnceItsConditionHoldsWithoutAQuitMessage) {
    CountingForm form;
    form.Load();
    // One queued message, so the loop gets at least one to handle, and the condition first holds
    // once it has counted one.
    PostMessageW(form.Hwnd(), WM_NULL, 0, 0);
    // Should the condition be ignored, a quit a little later ends the test.
    const UINT_PTR late =
        SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(7); });
    int messages = 0;
    EXPECT_EQ(RunMessageLoop([&] { return ++messages == 1; }), 0) << "ended by the late quit";
    // Removed so that its quit cannot reach the message loop of a later test.
    KillTimer(nullptr, late);
    // A count of exactly 1 means the condition was checked once and ended the loop at its first
    // check.
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace tivolane::ui
