# The window shape: the runs of a picture's shape (portable), the region
# made from them and given to a window (Win32), their tests and benchmarks.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    common/window_shape.cpp
)

list(APPEND TIVOLANE_WIN32_SOURCES
    common/window_shape_win.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/window_shape_test.cpp
)

list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/window_shape_test.cpp
)

list(APPEND TIVOLANE_BENCHMARKS
    tests/bench/window_shape_bench.cpp
)

# Under Wine: the real GDI's timings of the same constructions
# (tests/bench/window_shape_timing.sh runs it).
if(WIN32)
    add_executable(window_shape_timing tests/bench/window_shape_timing.cpp)
    target_link_libraries(window_shape_timing PRIVATE tivolane_win32)
endif()
