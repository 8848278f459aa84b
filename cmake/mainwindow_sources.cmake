# The main window: its buttons, progress bar, volume gauge and their events.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/mainwindow/main_buttons.cpp
    player/mainwindow/main_controls.cpp
    player/mainwindow/main_window_state.cpp
    player/mainwindow/progress_seek.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/mainwindow/context_menu_control_win.cpp
    player/mainwindow/main_controls_win.cpp
    player/ui/desktop_window_watch_win.cpp
    player/mainwindow/sound_displays_win.cpp
    player/ui/file_drop_win.cpp
    player/ui/mouse_hook_win.cpp
    player/ui/tool_tips_win.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/main_controls_test.cpp
    tests/unit/progress_seek_test.cpp
)
