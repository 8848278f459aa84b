# Every source file of the player, by layer. Portable files never include
# <windows.h>; Win32 files end in _win.cpp.
set(TIVOLANE_PORTABLE_SOURCES
    player/startup/command_line.cpp
    player/startup/command_queue.cpp
    player/commands/context_menu.cpp
    player/core/commands.cpp
    player/core/text_encoding.cpp
    player/core/tick_timing.cpp
    player/startup/settings.cpp
    player/startup/splash.cpp
    player/core/trace.cpp
)

set(TIVOLANE_WIN32_SOURCES
    player/mainwindow/main_window_win.cpp
    player/startup/command_line_win.cpp
    player/startup/demarrage_win.cpp
    player/startup/instance_handoff_win.cpp
    player/startup/settings_win.cpp
    player/startup/splash_win.cpp
    player/app/fatal_fault_win.cpp
    player/app/process_age_win.cpp
    player/app/trace_file_win.cpp
    player/desktop/desktop_win.cpp
    player/ui/application_window_win.cpp
    player/ui/call_answering_win.cpp
    player/ui/event_queue_win.cpp
    player/ui/file_dialog_win.cpp
    player/ui/font_win.cpp
    player/ui/form_win.cpp
    player/ui/label_win.cpp
    player/ui/pending_events_win.cpp
    player/ui/picture_box_win.cpp
    player/ui/subclass_win.cpp
    player/ui/text_win.cpp
    player/ui/window_timer_win.cpp
    player/video/video_window_win.cpp
    player/video/virtual_screen_win.cpp
    player/video/window_layer_win.cpp
)

set(TIVOLANE_UNIT_TESTS
    tests/unit/command_line_test.cpp
    tests/unit/commands_test.cpp
    tests/unit/context_menu_test.cpp
    tests/unit/command_queue_test.cpp
    tests/unit/settings_test.cpp
    tests/unit/splash_test.cpp
    tests/unit/text_encoding_test.cpp
    tests/unit/tick_timing_test.cpp
    tests/unit/trace_test.cpp
)

list(APPEND TIVOLANE_BENCHMARKS tests/bench/context_menu_bench.cpp)

set(TIVOLANE_WINE_TESTS
    tests/wine/guard_test.cpp
    tests/wine/instance_handoff_test.cpp
    tests/wine/screens_and_layers_test.cpp
    tests/wine/settings_store_test.cpp
    tests/wine/ui_test.cpp
)

# Each subject that keeps its own source lists appends them here.
include(${CMAKE_CURRENT_LIST_DIR}/playlist_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/language_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/display_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/playback_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/skin_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/shape_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/mainwindow_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/sound_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/desktop_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/video_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/options_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/resume_sources.cmake OPTIONAL)
