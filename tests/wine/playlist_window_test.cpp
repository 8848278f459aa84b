// The playlist window's two list boxes driven by the playlist model on the
// real list controls and file system, and the time to load a long list.
#include "player/playlist/playlist_window_win.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "player/core/commands.h"
#include "player/playlist/m3u.h"
#include "player/playlist/playlist.h"
#include "player/playlist/playlist_files_win.h"
#include "player/ui/event_queue_win.h"
#include "player/ui/file_drop_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"
#include "tests/unit/playlist_fake_host.h"
#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

class PlaylistWindowTest : public ::testing::Test {
  protected:
    // The list boxes hold exactly the model's titles and paths, and its selection.
    void ExpectInStep() const {
        ASSERT_NE(form.List1(), nullptr);
        ASSERT_EQ(form.List1()->Count(), list.Count());
        ASSERT_EQ(form.List2()->Count(), list.Count());
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(ui::Narrow(form.List1()->Text(i)), list.Entry(i).title) << i;
            EXPECT_EQ(ui::Narrow(form.List2()->Text(i)), list.Entry(i).path) << i;
        }
        EXPECT_EQ(form.List1()->Selected(), list.SelectedIndex());
    }

    PlayerState state;
    Form3 form;
    // The engine and the desktop are left out (a load counts as playing);
    // the lists, the files and the events are the real ones.
    FakePlaylistHost host{state};
    ListFiles files;
    ui::SystemAnsiCodePage ansi;
    ui::EventQueue events;
    Playliste list{state, PlaylistPorts{host, host, form, form, host, files, ansi, host, events,
                                        host.texts, host.random}};
};

TEST_F(PlaylistWindowTest, TheListBoxesFollowEveryChangeOfTheList) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) {
        list.OpenMediaPath(std::string("C:\\m\\") + name);
    }
    EXPECT_TRUE(form.IsVisible()) << "shown from the second entry";
    EXPECT_TRUE(IsWindowVisible(form.List1()->Hwnd()));
    EXPECT_FALSE(IsWindowVisible(form.List2()->Hwnd()));
    ExpectInStep();
    list.SelectEntry(1);
    list.MoveSelectedEntry(+1);
    ExpectInStep();
    EXPECT_EQ(ui::Narrow(form.List1()->Text(2)), "b.mp3");
    list.MoveSelectedEntry(-1);
    list.MoveSelectedEntry(-1);
    list.MoveSelectedEntry(-1);
    ExpectInStep();
    EXPECT_EQ(form.List1()->Selected(), 0);
    list.RemoveEntry(3);
    ExpectInStep();
    EXPECT_EQ(form.List1()->Selected(), 2);
    list.ClearPlaylist();
    ExpectInStep();
}

TEST_F(PlaylistWindowTest, ClicksOnTheVisibleListReportTheEntry) {
    list.OpenMediaPath("C:\\m\\a.mp3");
    list.OpenMediaPath("C:\\m\\b.mp3");
    int selected = -2;
    int doubleClicked = -2;
    form.onEntrySelected = [&](int index) {
        list.SelectEntry(index);
        selected = index;
    };
    form.onCommand = [&](int command, double argument) {
        if (command == kCommandPlayEntry) doubleClicked = static_cast<int>(argument);
    };
    const HWND box = form.List1()->Hwnd();
    RECT item;
    SendMessageW(box, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM point = MAKELPARAM(item.left + 2, item.top + 2);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(box, WM_LBUTTONUP, 0, point);
    SendMessageW(box, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(box, WM_LBUTTONUP, 0, point);
    ui::LetPendingEventsRun();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(doubleClicked, 1);
    ExpectInStep();
}

// A left press and release on a child window, as the user's click gives it.
void Click(HWND window) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(PlaylistWindowTest, ButtonsAndBoxesReportTheirCommands) {
    form.Load();
    std::vector<std::pair<int, double>> asked;
    form.onCommand = [&](int command, double argument) { asked.emplace_back(command, argument); };
    // Each control is the window a click at its middle reaches (not the panel under it).
    std::vector<HWND> controls = {form.LoopBoxWindow(), form.ShuffleBoxWindow()};
    for (int i = 0; i < Form3::kButtonCount; ++i) controls.push_back(form.ButtonWindow(i));
    for (HWND control : controls) {
        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&place), 2);
        const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        EXPECT_EQ(ChildWindowFromPointEx(form.Hwnd(), middle, CWP_SKIPINVISIBLE), control)
            << middle.x << "," << middle.y;
    }
    for (int i = 0; i < Form3::kButtonCount; ++i) Click(form.ButtonWindow(i));
    Click(form.LoopBoxWindow());
    Click(form.ShuffleBoxWindow());
    Click(form.LoopBoxWindow());
    const std::vector<std::pair<int, double>> expected = {
        {kCommandMoveEntryUp, 0},  {kCommandMoveEntryDown, 0}, {kCommandRemoveEntry, 0},
        {kCommandSavePlaylist, 0}, {kCommandClearPlaylist, 0}, {kCommandHidePlaylist, 0},
        {kCommandLoopPlaylist, 1}, {kCommandShuffle, 1},       {kCommandLoopPlaylist, 0}};
    EXPECT_EQ(asked, expected);
}

// A fast double-click on Remove removed two entries, on Up or Down moved two places.
TEST_F(PlaylistWindowTest, ADoubleClickOnAButtonIsOneClick) {
    form.Load();
    std::vector<int> asked;
    form.onCommand = [&](int command, double) { asked.push_back(command); };
    const std::vector<int> once = {kCommandMoveEntryUp, kCommandMoveEntryDown, kCommandRemoveEntry,
                                   kCommandSavePlaylist, kCommandClearPlaylist};
    for (int i = 0; i < static_cast<int>(once.size()); ++i) {
        // Sent messages share one message time: the second press is within
        // the double-click time, at the same place.
        Click(form.ButtonWindow(i));
        Click(form.ButtonWindow(i));
    }
    EXPECT_EQ(asked, once);
}

// The tip a tool window of the form shows ("" when it has none).
std::wstring TipOf(HWND form, HWND tool) {
    for (HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tips;
         tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr)) {
        if (GetWindow(tips, GW_OWNER) != form) continue;
        wchar_t text[256] = {};
        TTTOOLINFOW info{};
        info.cbSize = sizeof(info);
        info.hwnd = form;
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = text;
        SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
        return text;
    }
    return {};
}

// The labels were drawn on the panel (no tips, and a press on them moved the
// window), the boxes were 14 x 11 a pixel low, and the panel took drops too.
TEST_F(PlaylistWindowTest, LabelsWithTipsBoxesInPlaceAndDropsOnTheListOnly) {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    form.Load();
    form.SetToolTips(host.texts);
    const auto placeOf = [&](HWND control) {
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    const struct {
        HWND label;
        HWND box;
        POINT labelAt;
        POINT boxAt;
        int tip;
    } cases[] = {
        {form.LoopLabelWindow(), form.LoopBoxWindow(), {355, 98}, {362, 111}, 21},
        {form.ShuffleLabelWindow(), form.ShuffleBoxWindow(), {355, 123}, {362, 136}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_TRUE(c.label && c.box);
        const RECT box = placeOf(c.box);
        EXPECT_EQ((std::vector<LONG>{box.left, box.top, box.right, box.bottom}),
                  (std::vector<LONG>{c.boxAt.x, c.boxAt.y, c.boxAt.x + 13, c.boxAt.y + 13}));
        const RECT label = placeOf(c.label);
        EXPECT_EQ(label.left, c.labelAt.x);
        EXPECT_EQ(label.top, c.labelAt.y);
        const POINT inside{c.labelAt.x + 3, c.labelAt.y + 3};
        EXPECT_EQ(ChildWindowFromPointEx(form.Hwnd(), inside, CWP_SKIPINVISIBLE), c.label);
        const std::wstring tip = ui::Widen(host.texts.Tip(c.tip));
        EXPECT_EQ(TipOf(form.Hwnd(), c.label), tip);
        EXPECT_EQ(TipOf(form.Hwnd(), c.box), tip);
    }
    // A window another drop target can still claim takes no drops.
    const HWND panel = ChildWindowFromPointEx(form.Hwnd(), POINT{377, 100}, CWP_SKIPINVISIBLE);
    EXPECT_TRUE(ui::FileDropTarget(panel, {}).Registered()) << "the panel takes drops";
    EXPECT_FALSE(ui::FileDropTarget(form.List1()->Hwnd(), {}).Registered());
    form.Unload();  // its drop target goes while OLE is still there
    OleUninitialize();
}

TEST_F(PlaylistWindowTest, TheWindowIsCutToItsPanelAndDocksUnderAWindow) {
    form.Load();
    RECT window;
    GetWindowRect(form.Hwnd(), &window);
    EXPECT_EQ(window.right - window.left, 385);
    EXPECT_EQ(window.bottom - window.top, 155);
    ui::UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(form.Hwnd(), shape.Get()), ERROR);
    // The key red around the panel (rows 2..153, columns 2..380, cut corners) is gone.
    for (const POINT inside : {POINT{10, 10}, POINT{380, 80}, POINT{190, 153}}) {
        EXPECT_TRUE(PtInRegion(shape.Get(), inside.x, inside.y)) << inside.x << "," << inside.y;
    }
    for (const POINT outside : {POINT{0, 0}, POINT{1, 80}, POINT{381, 80}, POINT{190, 154},
                                POINT{2, 2}, POINT{380, 153}}) {
        EXPECT_FALSE(PtInRegion(shape.Get(), outside.x, outside.y))
            << outside.x << "," << outside.y;
    }
    ui::Form main(
        ui::FormDesign{.widthTwips = 3000, .heightTwips = 1500, .border = ui::Border::None});
    main.Load();
    SetWindowPos(main.Hwnd(), nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT under;
    GetWindowRect(main.Hwnd(), &under);
    form.DockUnder(main.Hwnd());
    GetWindowRect(form.Hwnd(), &window);
    EXPECT_EQ(window.left, 123);
    EXPECT_EQ(window.top, under.bottom);
}

// Snapped to whole rows of its font, the list came out taller than the
// design's 142 pixels.
TEST_F(PlaylistWindowTest, TheListKeepsTheDesignsPlaceAndHeight) {
    form.Load();
    RECT list{};
    GetWindowRect(form.List1()->Hwnd(), &list);
    MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ((std::vector<LONG>{list.left, list.top, list.right, list.bottom}),
              (std::vector<LONG>{8, 7, 350, 149}));
}

// Prints the seconds taken to load a list of 10,000 existing paths into the
// shown window (the goal is under 5 s); the figure is reported, not judged.
// Making 10,000 files under Wine takes longer than the load itself, so the
// paths are 100 files each reached through 100 folders ("album k\..\"):
// every path is distinct and is looked up on disk like any other.
TEST_F(PlaylistWindowTest, LoadingTenThousandEntriesFillsTheWindow) {
    constexpr int kSide = 100;
    constexpr int kEntries = kSide * kSide;
    PlaylistTempFolder folder;
    for (int i = 0; i < kSide; ++i) {
        folder.Write(L"track " + std::to_wstring(i) + L".mp3", "");
        CreateDirectoryW(folder.Path(L"album " + std::to_wstring(i)).c_str(), nullptr);
    }
    std::vector<std::string> paths;
    for (int album = 0; album < kSide; ++album) {
        for (int track = 0; track < kSide; ++track) {
            paths.push_back(folder.Utf8(L"album " + std::to_wstring(album) + L"\\..\\track " +
                                        std::to_wstring(track) + L".mp3"));
        }
    }
    const std::string listPath = folder.Utf8(L"long.m3u");
    ASSERT_TRUE(ReplaceListFile(listPath, PlaylistFileText(paths)));
    form.ShowNoActivate();

    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    list.LoadPlaylistFile(listPath);
    QueryPerformanceCounter(&end);
    const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) /
                           static_cast<double>(frequency.QuadPart);
    std::printf("[ TIMING   ] LoadPlaylistFile of %d entries into the shown window: %.3f s\n",
                kEntries, seconds);
    RecordProperty("seconds", std::to_string(seconds));

    ASSERT_EQ(list.Count(), kEntries);
    ASSERT_EQ(form.List1()->Count(), kEntries);
    EXPECT_EQ(ui::Narrow(form.List1()->Text(kEntries - 1)), "track 99.mp3");
    EXPECT_EQ(ui::Narrow(form.List2()->Text(kEntries - 1)), paths.back());
}

}  // namespace
}  // namespace tivolane
