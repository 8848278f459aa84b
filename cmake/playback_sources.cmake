# Playback: the media engine, opening, the transport and the main tick.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/playback/alarm.cpp
    player/playback/main_tick.cpp
    player/playback/media_opening.cpp
    player/playback/opening.cpp
    player/playback/media_header.cpp
    player/playback/transport.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/playback/avi_info_win.cpp
    player/playback/file_bytes_win.cpp
    player/playback/file_check_win.cpp
    player/playback/media_engine_win.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/alarm_test.cpp
    tests/unit/main_tick_test.cpp
    tests/unit/media_opening_test.cpp
    tests/unit/media_header_test.cpp
    tests/unit/opening_test.cpp
    tests/unit/transport_test.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/file_check_test.cpp
    tests/wine/playback_engine_test.cpp
)
list(APPEND TIVOLANE_BENCHMARKS
    tests/bench/main_tick_bench.cpp
)
