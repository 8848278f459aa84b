# Native build: unit tests of the portable layer (optionally under
# AddressSanitizer and UndefinedBehaviorSanitizer) and benchmarks.
option(TIVOLANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TIVOLANE_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(tivolane_portable PUBLIC ${sanitize_flags})
    target_link_options(tivolane_portable PUBLIC ${sanitize_flags})
endif()

find_package(GTest REQUIRED)
add_executable(unit_tests ${TIVOLANE_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE tivolane_portable GTest::gtest GTest::gtest_main)
target_compile_options(unit_tests PRIVATE -Wall -Wextra)

enable_testing()
add_test(NAME unit_tests COMMAND unit_tests)

if(NOT TIVOLANE_SANITIZE)
    find_package(benchmark QUIET)
    if(benchmark_FOUND AND TIVOLANE_BENCHMARKS)
        foreach(bench_source ${TIVOLANE_BENCHMARKS})
            get_filename_component(bench_name ${bench_source} NAME_WE)
            add_executable(${bench_name} ${bench_source})
            target_link_libraries(${bench_name} PRIVATE tivolane_portable benchmark::benchmark_main)
        endforeach()
    endif()
endif()
