# What the player and the popup-menu component both use: the portable part
# (pixel blocks, rounding, path texts), built natively and with mingw.
add_library(tivolane_common STATIC
    common/paths.cpp
    common/pixel_block.cpp
    common/rounding.cpp
)
target_include_directories(tivolane_common PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tivolane_common PRIVATE -Wall -Wextra)
