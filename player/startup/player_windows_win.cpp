/*
 * Holds the one set of player windows for the process and unloads them all in the order shown,
 * then asks this thread's message loop to end.
 */
#include "player/startup/player_windows_win.h"

#include "player/mainwindow/main_window_win.h"
#include "player/options/options_window_win.h"
#include "player/playlist/playlist_window_win.h"
#include "player/startup/demarrage_win.h"
#include "player/startup/splash_win.h"
#include "player/video/video_window_win.h"
#include "player/video/volume_display_win.h"

namespace tivolane {

// A function-local static, built on the first call and shared by every later caller.
PlayerWindows& Windows() {
    static PlayerWindows windows;
    return windows;
}

void UnloadPlayerWindows() {
    PlayerWindows& windows = Windows();
    windows.demarrage->Unload();
    windows.form5->Unload();
    windows.form1->Unload();
    windows.form3->Unload();
    windows.form4->Unload();
    windows.splash->Unload();
    windows.form2->Unload();
    // PostQuitMessage only posts WM_QUIT, so the loop ends after these unloads have returned.
    PostQuitMessage(0);
}

}  // namespace tivolane
