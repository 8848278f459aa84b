# What the player and the popup-menu component both use: the portable part
# (pixel blocks and their scaling, display scales, rounding, path texts, twips), built natively and with
# mingw, and on Windows the Win32 part (DIB surfaces, layered windows and
# regions, the screen's resolution, error texts).
add_library(tivolane_common STATIC
    common/display_scale.cpp
    common/paths.cpp
    common/pixel_block.cpp
    common/pixel_scaling.cpp
    common/rounding.cpp
    common/twips.cpp
)
target_include_directories(tivolane_common PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tivolane_common PRIVATE -Wall -Wextra)

set(COMMON_UNIT_TESTS ${CMAKE_SOURCE_DIR}/tests/unit/twips_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/display_scale_test.cpp)

if(WIN32)
    add_library(tivolane_common_win32 STATIC
        common/dib_surface_win.cpp
        common/error_text_win.cpp
        common/layered_window_win.cpp
        common/screen_dpi_win.cpp
    )
    target_link_libraries(tivolane_common_win32 PUBLIC tivolane_common user32 gdi32)
    target_compile_options(tivolane_common_win32 PRIVATE -Wall -Wextra)
    set(COMMON_WINE_TESTS ${CMAKE_SOURCE_DIR}/tests/wine/common_test.cpp)
endif()
