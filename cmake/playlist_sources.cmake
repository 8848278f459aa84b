# The playlist: its model and list files (portable), the playlist window and
# list-file access (Win32), and their tests and benchmarks.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/playlist/m3u.cpp
    player/playlist/played_flags.cpp
    player/playlist/playlist.cpp
    player/playlist/random_draws.cpp
    player/playlist/playlist_window.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/m3u_test.cpp
    tests/unit/playlist_test.cpp
    tests/unit/playlist_window_test.cpp
)

list(APPEND TIVOLANE_WIN32_SOURCES
    player/playlist/playlist_files_win.cpp
    player/playlist/playlist_window_win.cpp
    player/ui/list_box_win.cpp
)

list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/playlist_files_test.cpp
    tests/wine/playlist_window_test.cpp
    tests/wine/scaled_windows_test.cpp
)

list(APPEND TIVOLANE_BENCHMARKS
    tests/bench/playlist_bench.cpp
)
