# The video window, full screen and its overlays: the arithmetic of the
# picture's place, the zoom, the bands and the overlays (portable), and the
# windows (Win32).
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/video/control_bar.cpp
    player/video/subtitle_files.cpp
    player/video/subtitle_layout.cpp
    player/video/subtitle_outline.cpp
    player/video/subtitle_track.cpp
    player/video/subtitles.cpp
    player/video/video_geometry.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/control_bar_test.cpp
    tests/unit/subtitle_files_test.cpp
    tests/unit/subtitle_layout_test.cpp
    tests/unit/subtitle_outline_test.cpp
    tests/unit/subtitle_track_test.cpp
    tests/unit/subtitles_test.cpp
    tests/unit/video_geometry_test.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/video/control_bar_win.cpp
    player/video/full_screen_playlist_win.cpp
    player/video/subtitle_files_win.cpp
    player/video/subtitle_overlay_win.cpp
    player/video/volume_display_win.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/subtitle_files_test.cpp
    tests/wine/subtitle_overlay_test.cpp
    tests/wine/video_overlays_test.cpp
)
list(APPEND TIVOLANE_BENCHMARKS
    tests/bench/subtitles_bench.cpp
    tests/bench/video_geometry_bench.cpp
)

# Under Wine: the real GDI's time to draw a cue change
# (scripts/bench_video.sh runs it).
if(WIN32)
    add_executable(subtitle_overlay_timing tests/bench/subtitle_overlay_timing.cpp)
    target_link_libraries(subtitle_overlay_timing PRIVATE tivolane_win32)
endif()
