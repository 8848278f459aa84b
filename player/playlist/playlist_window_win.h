// Form3 ("Playliste"): the playlist window docked below the main window.
// Loaded hidden at start. A frameless, skinned window cut to the shape of
// its background picture (the key red around the panel is cut away). It
// shows the playlist as two list boxes kept in step: List1, the entry
// titles the user sees and picks from, and List2, a hidden list of the full
// paths. The playlist model drives them through the playlist view (whose
// calls load the window first when needed). What the user asks (the
// buttons, the Loop and Alea boxes, a double-click, hiding) is reported as
// a command number for the command layer; the selection and dropped files
// through their own callbacks. A left drag on the background or the list
// moves the window; the list still selects and reports double-clicks. Only
// the list takes dropped files. The window draws at a display scale: its
// pictures, shape and controls are laid out in the design's pixels and
// shown at the scale, the list in a font made for the screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/display_scale.h"
#include "common/screen_dpi_win.h"
#include "player/core/views.h"
#include "player/language/texts.h"
#include "player/ui/file_drop_win.h"
#include "player/ui/form_win.h"
#include "player/ui/list_box_win.h"
#include "player/ui/subclass_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/tool_tips_win.h"

namespace tivolane {

class Form3 final : public ui::Form, public PlaylistView, public PlaylistWindow {
  public:
    // The buttons by index: 0 up, 1 down, 2 remove, 3 save, 4 clear (the
    // PictBtnPList of the design), then 5, the hide button (ImgExit).
    static constexpr int kButtonCount = 6;
    static constexpr int kHideButton = 5;

    explicit Form3(DisplayScale scale = ui::ScreenScale());
    ~Form3() override;

    // PlaylistView
    void EntryInserted(int index, const std::string& title, const std::string& path) override;
    void EntryRemoved(int index) override;
    void SelectionChanged(int index) override;
    // Room is reserved and drawing waits for the end.
    void BulkChangeStarting(int expected) override;
    void BulkChangeEnded() override;

    // PlaylistWindow
    bool IsShown() override { return IsLoaded() && IsVisible(); }
    void ShowList() override { ShowNoActivate(); }
    void HideList() override { Hide(); }

    // Puts the window right under `main`, left edges aligned.
    void DockUnder(HWND main);
    // The Loop box shows this tick (another window changed the loop).
    void ShowLoopTick(bool ticked);
    // The tool tips of the buttons and boxes, from the Tips table.
    void SetToolTips(const TextTables& texts);

    // Null until the window is loaded.
    ui::ListBox* List1() const { return list1_.get(); }
    ui::ListBox* List2() const { return list2_.get(); }
    HWND ButtonWindow(int index) const;
    HWND LoopBoxWindow() const;
    HWND ShuffleBoxWindow() const;
    // The labels "Loop" and "Alea".
    HWND LoopLabelWindow() const;
    HWND ShuffleLabelWindow() const;

    std::function<void(int)> onEntrySelected;  // List1 click: the new selection
    // A command of the command layer and its argument.
    std::function<void(int command, double argument)> onCommand;
    std::function<void(std::vector<std::string>)> onFilesDropped;
    // The entry last started (-1: none), for the list's tool tip.
    std::function<int()> currentEntry;

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }

  private:
    struct CheckBox;

    void LoadBackground(const PixelBlock& panel);
    void LoadButtons();
    // The Loop and Alea boxes with their labels, which show the panel under them.
    void LoadBoxes(const PixelBlock& panel);
    void LoadList();
    void Command(int command, double argument = 0);
    // The system's move loop moves the window while the left button is held.
    void MoveWithPointer();
    void ListMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowListTip(int y);
    void AcceptDrops(HWND window);

    DisplayScale scale_;  // every picture's and the window's
    std::unique_ptr<ui::PictureControl> background_;
    std::array<std::unique_ptr<ui::PictureControl>, kButtonCount> buttons_;
    std::unique_ptr<CheckBox> loopBox_;
    std::unique_ptr<CheckBox> shuffleBox_;
    std::unique_ptr<ui::ListBox> list1_;
    std::unique_ptr<ui::ListBox> list2_;
    std::unique_ptr<ui::WindowProcReplacement> listEvents_;
    std::unique_ptr<ui::ToolTips> tips_;
    std::vector<std::unique_ptr<ui::FileDropTarget>> drops_;
    std::wstring listTip_;
    POINT press_{};         // where the left button went down in the list
    bool pressed_ = false;  // ... and is still down there
};

}  // namespace tivolane
