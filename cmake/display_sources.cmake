# Time and title displays and the time texts.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/playback/time_display.cpp
    player/playback/time_format.cpp
    player/playback/title_display.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/time_format_test.cpp
    tests/unit/title_display_test.cpp
)

list(APPEND TIVOLANE_WIN32_SOURCES
    player/mainwindow/displays_win.cpp
    player/ui/surface_win.cpp
)

list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/displays_test.cpp
)
