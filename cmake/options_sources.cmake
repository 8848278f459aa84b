# The options window, its control keys and its alarm fields.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/options/alarm_fields.cpp
    player/options/key_capture.cpp
    player/options/option_toggles.cpp
    player/options/mixer.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/alarm_fields_test.cpp
    tests/unit/key_capture_test.cpp
    tests/unit/option_toggles_test.cpp
    tests/unit/mixer_test.cpp
)

list(APPEND TIVOLANE_WIN32_SOURCES
    player/options/key_labels_win.cpp
    player/options/options_window_win.cpp
)

list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/key_labels_test.cpp
)
