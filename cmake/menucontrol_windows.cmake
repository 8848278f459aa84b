# kivmeacx.ocx, the popup-menu component (an in-process COM server), its type
# library compiled by widl, and the Windows test host the e2e tier drives.
set(menu_generated ${CMAKE_BINARY_DIR}/menucontrol)
file(MAKE_DIRECTORY ${menu_generated})
add_custom_command(
    OUTPUT ${menu_generated}/kivmeacx.tlb ${menu_generated}/kivmeacx.h ${menu_generated}/kivmeacx_i.c
    COMMAND widl -m64 -I/usr/include/wine/wine/windows -t -o ${menu_generated}/kivmeacx.tlb
            -h -H ${menu_generated}/kivmeacx.h -u -U ${menu_generated}/kivmeacx_i.c
            ${CMAKE_SOURCE_DIR}/menucontrol/kivmeacx.idl
    DEPENDS ${CMAKE_SOURCE_DIR}/menucontrol/kivmeacx.idl
    COMMENT "Compiling the KIVmenuActiveX type library")
set_source_files_properties(${menu_generated}/kivmeacx_i.c PROPERTIES GENERATED TRUE)
set_source_files_properties(${CMAKE_SOURCE_DIR}/menucontrol/kivmeacx.rc PROPERTIES
    OBJECT_DEPENDS "${menu_generated}/kivmeacx.tlb;${CMAKE_SOURCE_DIR}/menucontrol/kivmeacx.manifest")

add_library(kivmeacx SHARED
    menucontrol/connection_point_win.cpp
    menucontrol/dpi_context_win.cpp
    menucontrol/kivmenu_win.cpp
    menucontrol/menu_state_win.cpp
    menucontrol/menu_window_win.cpp
    menucontrol/persistence_win.cpp
    menucontrol/picture_win.cpp
    menucontrol/server_win.cpp
    menucontrol/kivmeacx.rc
    menucontrol/kivmeacx.def
    ${menu_generated}/kivmeacx_i.c)
set_target_properties(kivmeacx PROPERTIES PREFIX "" SUFFIX ".ocx")
target_include_directories(kivmeacx PRIVATE ${CMAKE_SOURCE_DIR} ${menu_generated})
target_compile_definitions(kivmeacx PRIVATE ${win_defs})
target_compile_options(kivmeacx PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra>)
target_link_libraries(kivmeacx PRIVATE menucontrol_portable tivolane_common_win32 ole32 oleaut32 uuid user32 gdi32 advapi32)
target_link_options(kivmeacx PRIVATE -static)
set_property(SOURCE menucontrol/kivmeacx.rc APPEND PROPERTY INCLUDE_DIRECTORIES ${menu_generated}
    ${CMAKE_SOURCE_DIR}/menucontrol)

# A host program that creates the control by its ProgID or from its file,
# shows a menu, reports its events and times the player's menu sequence.
add_executable(menu_host tests/e2e/menu_host.cpp tests/e2e/menu_host.rc)
set_property(SOURCE tests/e2e/menu_host.rc APPEND PROPERTY INCLUDE_DIRECTORIES
    ${CMAKE_SOURCE_DIR}/tests/e2e)
set_property(SOURCE tests/e2e/menu_host.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/e2e/menu_host.manifest)
target_compile_definitions(menu_host PRIVATE ${win_defs})
target_include_directories(menu_host PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(menu_host PRIVATE ole32 oleaut32 uuid user32 gdi32)
target_link_options(menu_host PRIVATE -municode)
add_dependencies(menu_host kivmeacx)

# The player loads the component from its own folder: building the player
# builds it too.
add_dependencies(Tivolane kivmeacx)
