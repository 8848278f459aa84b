# The window shape: the runs of a picture's shape (portable), the region
# made from them and given to a window (Win32), their tests and benchmarks.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/mainwindow/window_shape.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/window_shape_test.cpp
)

list(APPEND TIVOLANE_BENCHMARKS
    tests/bench/window_shape_bench.cpp
)
