# Libraries the player needs only once its main window shows (the tool tips'
# common controls, the file dialogs) are delay-loaded: each is mapped at the
# first call of one of its functions instead of at process start, where
# under Wine the common controls alone cost some 20 ms before any window
# shows. Each library's .def in cmake/delay_load lists the functions the
# player calls; a new one is added there (the link fails until it is).
find_program(TIVOLANE_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)

# tivolane_delay_import(<target> <library>...): <target> links each library
# delay-loaded.
function(tivolane_delay_import target)
    foreach(name IN LISTS ARGN)
        set(def ${CMAKE_SOURCE_DIR}/cmake/delay_load/${name}.def)
        set(lib ${CMAKE_BINARY_DIR}/delay_load/lib${name}_delay.a)
        if(NOT TARGET ${name}_delay_lib)
            add_custom_command(OUTPUT ${lib}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delay_load
                COMMAND ${TIVOLANE_DLLTOOL} --input-def ${def} --dllname ${name}.dll
                    --output-delaylib ${lib}
                DEPENDS ${def} VERBATIM)
            add_custom_target(${name}_delay_lib DEPENDS ${lib})
        endif()
        add_dependencies(${target} ${name}_delay_lib)
        target_link_libraries(${target} PUBLIC ${lib})
    endforeach()
    target_link_libraries(${target} PUBLIC delayimp)
endfunction()
