# Resuming long files where they were left: the rule and the bounded store
# (portable), the registry values and file stamps behind them (Win32).
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/playback/resume.cpp
    player/playback/resume_store.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/playback/resume_win.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/resume_test.cpp
    tests/unit/resume_store_test.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/resume_values_test.cpp
)
