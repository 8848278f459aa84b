# The playlist: its model and list files (portable), the playlist window and
# list-file access (Win32), and their tests and benchmarks.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/playlist/m3u.cpp
    player/playlist/played_flags.cpp
    player/playlist/playlist.cpp
    player/playlist/random_draws.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/m3u_test.cpp
    tests/unit/playlist_test.cpp
)
