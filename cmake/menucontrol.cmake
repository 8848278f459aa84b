# The popup-menu component: its portable layer (built natively for the unit
# tests and benchmarks, and with mingw into kivmeacx.ocx) and its test lists.
add_library(menucontrol_portable STATIC
    menucontrol/command_channel.cpp
    menucontrol/item_image.cpp
    menucontrol/item_store.cpp
    menucontrol/layout.cpp
    menucontrol/pixels.cpp
    menucontrol/properties.cpp
    menucontrol/surface_scale.cpp
)
target_include_directories(menucontrol_portable PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(menucontrol_portable PUBLIC tivolane_common)
target_compile_options(menucontrol_portable PRIVATE -Wall -Wextra)

set(MENUCONTROL_UNIT_TESTS
    ${CMAKE_SOURCE_DIR}/tests/unit/menu_command_channel_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/menu_item_store_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/menu_layout_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/menu_pixels_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/menu_properties_test.cpp
)
set(MENUCONTROL_UNIT_LIBS menucontrol_portable)
set(MENUCONTROL_BENCHMARKS ${CMAKE_SOURCE_DIR}/tests/bench/menu_render_bench.cpp)

if(WIN32)
    # The awareness scope is compiled into the tests too: it is a Win32 file of
    # the component, which the tests otherwise reach only through COM.
    set(MENUCONTROL_WINE_TESTS ${CMAKE_SOURCE_DIR}/tests/wine/menu_component_test.cpp
        ${CMAKE_SOURCE_DIR}/tests/wine/menu_dpi_context_test.cpp
        ${CMAKE_SOURCE_DIR}/menucontrol/dpi_context_win.cpp)
    set(MENUCONTROL_WINE_LIBS menucontrol_portable ole32 oleaut32 uuid user32 gdi32)
endif()
