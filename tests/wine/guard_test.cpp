// No exception crosses the toolkit's callbacks: a failing handler is traced
// as "error <where> <what>" and the system gets the default answer.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/handles_win.h"
#include "player/core/trace.h"
#include "player/ui/file_drop_win.h"
#include "player/ui/form_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/subclass_win.h"
#include "player/ui/text_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane::ui {
namespace {

// Each test gets its own sink that appends every trace line to lines, so a test can compare
// exactly what its failing handler produced.
class GuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    // No test runs with a sink of its own: none is installed again.
    void TearDown() override { SetTraceSink(nullptr); }

    std::vector<std::string> lines;
};

// A form whose handler fails on one message.
class FailingForm : public Form {
  public:
    // The caption L"Guarded" has 7 characters, which is the 7 the WM_GETTEXTLENGTH cases expect
    // from the default answer.
    FailingForm() : Form(FormDesign{.caption = L"Guarded"}) {}
    UINT failingMessage = 0;
    std::function<void()> fail;

  protected:
    // Returning false leaves the message to the form's default handling, so the only thing that
    // differs from an ordinary form is the throw.
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT*) override {
        if (message == failingMessage) fail();
        return false;
    }
};

TEST_F(GuardTest, AFailingFormHandlerGetsTheDefaultAnswerAndATraceLine) {
    struct Case {
        const char* name;
        UINT message;
        std::function<void()> fail;
        LRESULT answer;
        std::string line;
    };
    // Each case pairs a thrown value with the answer the system gives without the handler. For
    // WM_GETTEXTLENGTH that is the caption length 7. For WM_CLOSE it is 0, and the window must
    // still exist afterwards.
    const Case cases[] = {
        {"library error: the system's answer (the caption's length)", WM_GETTEXTLENGTH,
         [] { throw std::out_of_range("entry 3"); }, 7, "error Form::WindowProc entry 3"},
        {"not a std::exception", WM_GETTEXTLENGTH, [] { throw 42; }, 7,
         "error Form::WindowProc unknown exception"},
        {"close request: refused, the window stays", WM_CLOSE,
         [] { throw std::runtime_error("cannot close"); }, 0,
         "error Form::WindowProc cannot close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink is shared by all cases, so earlier lines are dropped to make each case expect
        // exactly one line.
        lines.clear();
        FailingForm form;
        form.Load();
        ASSERT_TRUE(form.IsLoaded());
        // The failing message is set only after Load, so messages sent while the window is created
        // never reach fail; only the SendMessageW below does.
        form.failingMessage = c.message;
        form.fail = c.fail;
        EXPECT_EQ(SendMessageW(form.Hwnd(), c.message, 0, 0), c.answer);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_TRUE(form.IsLoaded() && IsWindow(form.Hwnd()));
    }
}

TEST_F(GuardTest, ATimerWhoseTickThrowsKeepsTicking) {
    FailingForm form;
    form.Load();
    int ticks = 0;
    // The tick fires every 10 ms and throws each time. The loop below pumps events for up to 2 s
    // until three ticks have run.
    WindowTimer timer(form, 10, [&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    const DWORD start = GetTickCount();
    while (ticks < 3 && GetTickCount() - start < 2000) {
        LetPendingEventsRun();
        Sleep(5);
    }
    ASSERT_GE(ticks, 3);
    // One trace line per tick shows that every throw was caught and traced, and that the timer
    // went on firing afterwards.
    EXPECT_EQ(lines.size(), static_cast<size_t>(ticks));
    EXPECT_EQ(lines.front(), "error WindowTimer tick tick failed");
}

TEST_F(GuardTest, AFailingObserverLeavesTheOldProcedureAnswerAlone) {
    FailingForm form;
    form.Load();
    UniqueWindow edit(CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, form.Hwnd(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
    int seen = 0;
    // The observer sees WM_SETTEXT before the edit's own procedure and throws. The text must still
    // be set and TRUE returned, which shows the old procedure's answer is kept.
    WindowProcReplacement replacement(edit.Get(), [&](UINT message, WPARAM, LPARAM) {
        if (message != WM_SETTEXT) return;
        ++seen;
        throw std::runtime_error("observer failed");
    });
    ASSERT_TRUE(replacement.Installed());
    EXPECT_EQ(SendMessageW(edit.Get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc")), TRUE);
    EXPECT_EQ(seen, 1) << "the message is handled once";
    wchar_t text[8] = {};
    GetWindowTextW(edit.Get(), text, 8);
    EXPECT_STREQ(text, L"abc");
    EXPECT_EQ(lines,
              std::vector<std::string>{"error WindowProcReplacement::Procedure observer failed"});
}

// The shell's data object of one file, as a file window hands it to a drag.
ComPtr<IDataObject> ShellDataOf(const std::wstring& path) {
    ComPtr<IDataObject> data;
    // SHBindToParent makes child point inside item, so item is freed only after GetUIObjectOf has
    // used child.
    PIDLIST_ABSOLUTE item = nullptr;
    // When the path cannot be parsed, an empty pointer is returned, and the caller's ASSERT_TRUE
    // stops the test.
    if (FAILED(SHParseDisplayName(path.c_str(), nullptr, &item, 0, nullptr))) return data;
    ComPtr<IShellFolder> folder;
    PCUITEMID_CHILD child = nullptr;
    if (SUCCEEDED(SHBindToParent(item, IID_IShellFolder, reinterpret_cast<void**>(folder.Put()),
                                 &child))) {
        folder->GetUIObjectOf(nullptr, 1, &child, IID_IDataObject, nullptr,
                              reinterpret_cast<void**>(data.Put()));
    }
    CoTaskMemFree(item);
    return data;
}

TEST_F(GuardTest, ADropWhoseHandlerThrowsAnswersAnErrorAndNoEffect) {
    // Registering a drop target needs OLE on this thread. The inner scope destroys the target and
    // the form before OleUninitialize runs.
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    {
        FailingForm form;
        form.Load();
        std::vector<std::string> dropped;
        FileDropTarget target(form.Hwnd(), [&](std::vector<std::string> paths) {
            dropped = std::move(paths);
            throw std::runtime_error("cannot add");
        });
        ASSERT_TRUE(target.Registered());
        // What the system calls during a drag on the window.
        auto* dropTarget =
            static_cast<IDropTarget*>(GetPropW(form.Hwnd(), L"OleDropTargetInterface"));
        ASSERT_NE(dropTarget, nullptr);
        wchar_t self[MAX_PATH] = {};
        // The test's own executable serves as the dropped file, because it is sure to exist.
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        ComPtr<IDataObject> data = ShellDataOf(self);
        ASSERT_TRUE(data);

        DWORD effect = DROPEFFECT_COPY;
        // DragEnter is called first and must accept a copy, so the failure is seen only at Drop.
        EXPECT_EQ(dropTarget->DragEnter(data.Get(), 0, POINTL{}, &effect), S_OK);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
        EXPECT_EQ(dropTarget->Drop(data.Get(), 0, POINTL{}, &effect), E_UNEXPECTED);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
        // The handler did receive the path before it threw. E_UNEXPECTED and DROPEFFECT_NONE come
        // from the guard, not from a refused file.
        EXPECT_EQ(dropped, std::vector<std::string>{Narrow(self)});
        EXPECT_EQ(lines, std::vector<std::string>{"error FileDropTarget::Drop cannot add"});
    }
    OleUninitialize();
}

}  // namespace
}  // namespace tivolane::ui
