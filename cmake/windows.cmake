# Cross build with mingw-w64: the player, its Wine-tier tests and the small
# Windows programs the e2e tier and the benchmarks drive.
set(win_defs UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

add_library(tivolane_win32 STATIC ${TIVOLANE_WIN32_SOURCES})
target_include_directories(tivolane_win32 PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(tivolane_win32 PUBLIC ${win_defs})
target_compile_options(tivolane_win32 PRIVATE -Wall -Wextra)
target_link_libraries(tivolane_win32 PUBLIC tivolane_portable tivolane_common_win32
    ole32 oleaut32 uuid strmiids shell32 shlwapi gdi32 user32 advapi32 winmm msimg32)
include(cmake/delay_load.cmake)
tivolane_delay_import(tivolane_win32 comctl32 comdlg32)
target_compile_definitions(tivolane_portable PUBLIC ${win_defs})
target_compile_definitions(tivolane_common PUBLIC ${win_defs})

add_executable(Tivolane WIN32 player/app/main_win.cpp player/app/player_app_win.cpp
    player/resources/tivolane.rc)
target_link_libraries(Tivolane PRIVATE tivolane_win32)
target_link_options(Tivolane PRIVATE -municode)
set_property(SOURCE player/resources/tivolane.rc APPEND PROPERTY COMPILE_DEFINITIONS
    TIVOLANE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} TIVOLANE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TIVOLANE_VERSION_REVISION=${PROJECT_VERSION_PATCH} TIVOLANE_VERSION_DOTTED=${PROJECT_VERSION})
tivolane_add_skin_bitmaps(Tivolane)
set_property(SOURCE player/resources/tivolane.rc APPEND PROPERTY INCLUDE_DIRECTORIES
    ${CMAKE_SOURCE_DIR}/player/resources)
set_property(SOURCE player/resources/tivolane.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_SOURCE_DIR}/player/resources/tivolane.manifest)

# The helper that tries media files out of the player's process; it ships
# next to Tivolane.exe. A windowed program: it speaks through the pipes it
# is given and needs no console, which the system would otherwise make for
# it (under Wine a console host process at each start).
add_executable(TivolaneCheck player/playback/file_check_helper_win.cpp)
target_link_libraries(TivolaneCheck PRIVATE tivolane_win32)
target_link_options(TivolaneCheck PRIVATE -municode -Wl,--subsystem,windows)
add_dependencies(Tivolane TivolaneCheck)

# GoogleTest from the system's sources, built with this toolchain.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_executable(wine_tests ${TIVOLANE_WINE_TESTS} ${MENUCONTROL_WINE_TESTS} ${COMMON_WINE_TESTS})
target_link_libraries(wine_tests PRIVATE tivolane_win32 ${MENUCONTROL_WINE_LIBS} gtest gtest_main)
# The built-in pictures, so that tests load them from their own module.
tivolane_add_skin_bitmaps(wine_tests)
add_dependencies(wine_tests TivolaneCheck)

add_executable(probe tests/e2e/probe.cpp)
target_compile_definitions(probe PRIVATE ${win_defs})
target_link_libraries(probe PRIVATE ole32 shell32 uuid user32 advapi32 gdi32)
target_link_options(probe PRIVATE -municode)

add_executable(bare_player tests/bench/bare_player.cpp)
target_compile_definitions(bare_player PRIVATE ${win_defs})
target_link_libraries(bare_player PRIVATE ole32 strmiids winmm gdi32)
target_link_options(bare_player PRIVATE -municode)

add_executable(bare_window WIN32 tests/bench/bare_window.cpp)
target_compile_definitions(bare_window PRIVATE ${win_defs})
target_link_options(bare_window PRIVATE -municode)

add_executable(bare_idle WIN32 tests/bench/bare_idle.cpp)
target_compile_definitions(bare_idle PRIVATE ${win_defs})
target_link_libraries(bare_idle PRIVATE winmm)
target_link_options(bare_idle PRIVATE -municode)

# The popup-menu component's DLL and its Windows test programs.
include(${CMAKE_SOURCE_DIR}/cmake/menucontrol_windows.cmake OPTIONAL)
