// Form3 ("Playliste"): the playlist window docked below the main window.
// Loaded hidden at start. It shows the playlist as two list boxes kept in
// step: List1, the entry titles the user sees and picks from, and List2, a
// hidden list of the full paths. The playlist model drives them through the
// playlist view (whose calls load the window first when needed); the user's
// selection and double-click are reported through the two callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "player/core/views.h"
#include "player/ui/form_win.h"
#include "player/ui/list_box_win.h"

namespace tivolane {

class Form3 final : public ui::Form, public PlaylistView, public PlaylistWindow {
  public:
    Form3();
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

    // Null until the window is loaded.
    ui::ListBox* List1() const { return list1_.get(); }
    ui::ListBox* List2() const { return list2_.get(); }

    std::function<void(int)> onEntrySelected;       // List1 click: the new selection
    std::function<void(int)> onEntryDoubleClicked;  // List1 double-click: the selection

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }

  private:
    std::unique_ptr<ui::ListBox> list1_;
    std::unique_ptr<ui::ListBox> list2_;
};

}  // namespace tivolane
