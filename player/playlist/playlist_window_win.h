// Form3 ("Playliste"): the playlist window docked below the main window.
// Loaded hidden at start. It shows the playlist as two list boxes kept in
// step: List1, the entry titles the user sees and picks from, and List2, a
// hidden list of the full paths. The playlist model drives them through the
// entry calls below (which load the window first when needed); the user's
// selection and double-click are reported through the two callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "player/ui/form_win.h"
#include "player/ui/list_box_win.h"

namespace tivolane {

class Form3 : public ui::Form {
  public:
    Form3();
    ~Form3() override;

    void InsertEntry(int index, const std::string& title, const std::string& path);
    void RemoveEntry(int index);
    void SelectEntry(int index);  // -1: none
    // Many entries follow: room is reserved and drawing waits for the end.
    void BeginBulkChange(int expected);
    void EndBulkChange();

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
