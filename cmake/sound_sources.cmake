# Sound analysis: the transform, peaks and spectrum, the curves and meter
# pictures, the device list and the sound timers (portable), and the wave
# input (Win32), with their tests and benchmarks.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/sound/audio_fft.cpp
    player/sound/input_devices.cpp
    player/sound/sound_analysis.cpp
    player/sound/sound_capture.cpp
    player/sound/sound_curves.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/sound/wave_in_win.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/audio_fft_test.cpp
    tests/unit/sound_capture_test.cpp
    tests/unit/sound_curves_test.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/wave_in_test.cpp
)

# The sound tick's work and the transform, against the single-precision
# complex transform of FFTW in the same run: built natively, only where
# FFTW and Google Benchmark are found (FFTW serves this comparison alone).
if(NOT WIN32 AND NOT TIVOLANE_SANITIZE)
    find_package(benchmark QUIET)
    find_library(TIVOLANE_FFTW3F_LIBRARY fftw3f)
    find_path(TIVOLANE_FFTW3_INCLUDE fftw3.h)
    if(benchmark_FOUND AND TIVOLANE_FFTW3F_LIBRARY AND TIVOLANE_FFTW3_INCLUDE)
        add_executable(sound_tick_bench tests/bench/sound_tick_bench.cpp)
        target_include_directories(sound_tick_bench PRIVATE ${TIVOLANE_FFTW3_INCLUDE})
        target_link_libraries(sound_tick_bench PRIVATE tivolane_portable
            ${TIVOLANE_FFTW3F_LIBRARY} benchmark::benchmark_main)
    endif()
endif()
