// The full-screen overlays on real windows: the full-screen playlist's rows.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "player/core/commands.h"
#include "player/video/full_screen_playlist_win.h"

namespace tivolane {
namespace {

class RecordedCommands : public CommandRunner {
  public:
    bool Run(int number, double) override {
        run.push_back(number);
        return true;
    }
    std::vector<int> run;
};

// The list snapped to whole rows, leaving a strip of the plate below it.
TEST(FullScreenPlaylistList, KeepsItsHeightAndShowsAPartialRow) {
    RecordedCommands commands;
    FullScreenPlaylist playlist(commands);
    playlist.ShowEntries({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi", "f.avi", "g.avi"}, 0,
                         VideoRect{0, 700, 853, FullScreenPlaylist::Height()}, nullptr);
    const HWND list = playlist.ListWindow();
    ASSERT_NE(list, nullptr);
    RECT client{}, box{};
    GetClientRect(playlist.Hwnd(), &client);
    GetWindowRect(list, &box);
    const int wanted = client.bottom - 2 * 20;  // the window less twice the list's top
    const auto rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(rowHeight, 0);
    ASSERT_NE((wanted - 2) % rowHeight, 0) << "inside its border, this height ends in a part row";
    EXPECT_EQ(box.bottom - box.top, wanted);
    playlist.Unload();
}

}  // namespace
}  // namespace tivolane
