# The fuzz targets (tests/fuzz, libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer): configured with clang and -DTIVOLANE_FUZZ=ON,
# built with the target fuzz_targets. They compile only the portable sources
# the readers under test need, with the fuzzer's coverage, into one library.
set(TIVOLANE_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -g)

add_library(tivolane_fuzz_readers STATIC
    common/display_scale.cpp
    common/paths.cpp
    common/pixel_block.cpp
    common/rounding.cpp
    common/window_shape.cpp
    menucontrol/command_channel.cpp
    menucontrol/layout.cpp
    menucontrol/pixels.cpp
    menucontrol/properties.cpp
    menucontrol/surface_scale.cpp
    player/core/text_encoding.cpp
    player/core/trace.cpp
    player/desktop/screenshot.cpp
    player/mainwindow/skin.cpp
    player/options/alarm_fields.cpp
    player/language/key_names.cpp
    player/language/texts.cpp
    player/playback/media_header.cpp
    player/playback/media_opening.cpp
    player/playback/opening.cpp
    player/playback/resume.cpp
    player/playback/resume_store.cpp
    player/playback/time_format.cpp
    player/playback/transport.cpp
    player/playlist/m3u.cpp
    player/playlist/played_flags.cpp
    player/playlist/playlist.cpp
    player/playlist/random_draws.cpp
    player/startup/command_line.cpp
    player/startup/settings.cpp
    player/video/subtitle_layout.cpp
    player/video/subtitles.cpp
)
target_include_directories(tivolane_fuzz_readers PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tivolane_fuzz_readers PUBLIC ${TIVOLANE_FUZZ_FLAGS})

set(TIVOLANE_FUZZ_TARGETS
    command_line_fuzz
    m3u_fuzz
    media_header_fuzz
    menu_command_fuzz
    menu_pixels_fuzz
    menu_properties_fuzz
    options_fuzz
    playlist_load_fuzz
    screenshot_fuzz
    settings_fuzz
    skin_file_fuzz
    subtitles_fuzz
    text_encoding_fuzz
    trace_fuzz
    window_shape_fuzz
)
add_custom_target(fuzz_targets)
foreach(fuzz_target ${TIVOLANE_FUZZ_TARGETS})
    add_executable(${fuzz_target} tests/fuzz/${fuzz_target}.cpp)
    target_link_libraries(${fuzz_target} PRIVATE tivolane_fuzz_readers)
    target_link_options(${fuzz_target} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_dependencies(fuzz_targets ${fuzz_target})
endforeach()
