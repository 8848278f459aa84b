/*
 * Keeps one set of window pointers for the whole run in a function-local static that callers fill
 * and read through Windows(), and tears the windows down in a fixed order before ending the
 * message loop.
 */
#include "player/app/player_windows_win.h"

#include "player/mainwindow/main_window_win.h"
#include "player/options/options_window_win.h"
#include "player/playlist/playlist_window_win.h"
#include "player/startup/demarrage_win.h"
#include "player/startup/splash_win.h"
#include "player/video/video_window_win.h"
#include "player/video/volume_display_win.h"

#include <utility>

#include "player/core/trace.h"

namespace tivolane {

PlayerWindows& Windows() {
    static PlayerWindows windows;
    return windows;
}

void UnloadPlayerWindows() {
    PlayerWindows& windows = Windows();
    const std::pair<const char*, ui::Form*> order[] = {
        {"Demarrage", windows.demarrage}, {"Form5", windows.form5}, {"Form1", windows.form1},
        {"Form3", windows.form3},         {"Form4", windows.form4}, {"frmSplash", windows.splash},
        {"Form2", windows.form2}};
    for (const auto& [name, form] : order) {
        // A window never recorded or already unloaded is skipped, so a second call unloads nothing
        // but still posts the quit.
        if (!form || !form->IsLoaded()) continue;
        form->Unload();
        TraceEvent("window unloaded", name);
    }
    PostQuitMessage(0);
}

}  // namespace tivolane
