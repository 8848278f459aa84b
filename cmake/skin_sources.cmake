# The skin: its file reader and built-in layout (portable), the Win32 side
# that reads the file and the bitmap resources, and the built-in pictures.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/mainwindow/skin.cpp
)
list(APPEND TIVOLANE_WIN32_SOURCES
    player/mainwindow/skin_win.cpp
    common/bitmap_resource_win.cpp
)
list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/skin_test.cpp
)
list(APPEND TIVOLANE_WINE_TESTS
    tests/wine/skin_test.cpp
)

# The built-in pictures are drawn at build time by a script; it names them
# first, so that every picture is a known output.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TIVOLANE_SKIN_BITMAPS_SCRIPT ${CMAKE_SOURCE_DIR}/player/resources/make_skin_bitmaps.py)
set(TIVOLANE_SKIN_BITMAPS_DIR ${CMAKE_BINARY_DIR}/resources)
set(TIVOLANE_SKIN_BITMAPS_RC ${TIVOLANE_SKIN_BITMAPS_DIR}/skin_bitmaps.rc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TIVOLANE_SKIN_BITMAPS_SCRIPT})
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${TIVOLANE_SKIN_BITMAPS_SCRIPT} --list
    OUTPUT_VARIABLE skin_bitmap_names
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" skin_bitmap_names "${skin_bitmap_names}")
set(skin_bitmap_files)
foreach(name ${skin_bitmap_names})
    list(APPEND skin_bitmap_files ${TIVOLANE_SKIN_BITMAPS_DIR}/${name}.bmp)
endforeach()
list(APPEND skin_bitmap_files ${TIVOLANE_SKIN_BITMAPS_DIR}/APPICON.ico)

add_custom_command(
    OUTPUT ${skin_bitmap_files} ${TIVOLANE_SKIN_BITMAPS_RC}
    COMMAND ${Python3_EXECUTABLE} ${TIVOLANE_SKIN_BITMAPS_SCRIPT} ${TIVOLANE_SKIN_BITMAPS_DIR}
    DEPENDS ${TIVOLANE_SKIN_BITMAPS_SCRIPT}
    COMMENT "Drawing the built-in skin pictures"
    VERBATIM)
add_custom_target(skin_bitmaps DEPENDS ${skin_bitmap_files} ${TIVOLANE_SKIN_BITMAPS_RC})

# Gives a Windows target the pictures as bitmap resources of its module.
function(tivolane_add_skin_bitmaps target)
    target_sources(${target} PRIVATE ${TIVOLANE_SKIN_BITMAPS_RC})
    add_dependencies(${target} skin_bitmaps)
endfunction()
set_source_files_properties(${TIVOLANE_SKIN_BITMAPS_RC} PROPERTIES
    GENERATED TRUE
    INCLUDE_DIRECTORIES ${TIVOLANE_SKIN_BITMAPS_DIR}
    OBJECT_DEPENDS "${skin_bitmap_files}")
