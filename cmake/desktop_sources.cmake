# Desktop: screenshots, file types, the wheel and media keys, the tray icon
# and the screen saver.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/desktop/app_capabilities.cpp
    player/desktop/desktop_input.cpp
    player/desktop/file_types.cpp
    player/desktop/screenshot.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/app_capabilities_test.cpp
    tests/unit/desktop_input_test.cpp
    tests/unit/file_types_test.cpp
    tests/unit/screenshot_test.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/desktop/desktop_input_win.cpp
    player/desktop/file_types_win.cpp
    player/desktop/screenshot_win.cpp
    player/desktop/tray_icon_win.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/desktop_test.cpp
)
