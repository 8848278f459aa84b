// FormCtrlPlist ("Playlist"): the playlist shown over the full-screen
// picture, just above the control bar: the entries' titles in white on a
// dark rounded plate; black is see-through and the rest half so. A
// double-click on an entry plays it, through the command layer. It is laid
// out at a display scale: its height, the plate and the list's place are
// the design's pixels shown at the scale, its font made for the scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/display_scale.h"
#include "common/screen_dpi_win.h"
#include "player/core/commands.h"
#include "player/ui/form_win.h"
#include "player/ui/list_box_win.h"
#include "player/video/video_geometry.h"

namespace tivolane {

class FullScreenPlaylist final : public ui::Form {
  public:
    explicit FullScreenPlaylist(CommandRunner& commands, DisplayScale scale = ui::ScreenScale());
    ~FullScreenPlaylist() override;

    // Filled with the titles, the current entry selected, placed at
    // `place` above `owner` and shown without activation.
    void ShowEntries(const std::vector<std::string>& titles, int current, const VideoRect& place,
                     HWND owner);
    // Its window's height in screen pixels.
    int Height() const { return scale_.ToScreen(kDesignHeight); }
    // For the tests' eyes: List1's window.
    HWND ListWindow() const { return list1_ ? list1_->Hwnd() : nullptr; }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    static constexpr int kDesignHeight = 143;
    void LayOut();

    CommandRunner& commands_;
    DisplayScale scale_;
    std::unique_ptr<ui::ListBox> list1_;
    ui::UniqueFont font_;
    ui::UniqueBrush listBrush_;
};

}  // namespace tivolane
