# The skin: its file reader and built-in layout.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/mainwindow/skin.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/skin_test.cpp
)
