# Native build: unit tests of the portable layers and, without sanitizers,
# the benchmarks.
find_package(GTest REQUIRED)
add_executable(unit_tests ${TIVOLANE_UNIT_TESTS} ${MENUCONTROL_UNIT_TESTS} ${COMMON_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE tivolane_portable ${MENUCONTROL_UNIT_LIBS}
    GTest::gtest GTest::gtest_main)
target_compile_options(unit_tests PRIVATE -Wall -Wextra)
# Where the real-world test files are looked for (beside the sources).
target_compile_definitions(unit_tests PRIVATE TIVOLANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

enable_testing()
add_test(NAME unit_tests COMMAND unit_tests)

if(NOT TIVOLANE_SANITIZE)
    find_package(benchmark QUIET)
    if(benchmark_FOUND)
        foreach(bench_source ${TIVOLANE_BENCHMARKS} ${MENUCONTROL_BENCHMARKS})
            get_filename_component(bench_name ${bench_source} NAME_WE)
            add_executable(${bench_name} ${bench_source})
            target_link_libraries(${bench_name} PRIVATE tivolane_portable ${MENUCONTROL_UNIT_LIBS}
                benchmark::benchmark_main)
        endforeach()
    endif()
endif()
