// The skin of the main window: 18 elements, each with three raw images, a
// size, a place and display colours. Elements 0 to 9 are the main window's
// buttons, 10 the background, 11 the progress bar, 12 the volume gauge, 13
// the time display, 14 the title, 15 the sound curves; 16 and 17 are read
// and kept but used by nothing.
//
// A skin file is a text part of 97 decimal lines (width, height, top, left
// of every element, then shadow flag and four colours of elements 13 to
// 17), then from byte 20003 every element's three images, each followed by
// one unused byte. ParseSkinFile reads such a file whole or not at all: a
// damaged file gives no skin and a reason, and nothing is read outside the
// bytes given. The built-in skin (no file) takes its images from bitmap
// resources (skin_win.h) and its geometry from the main window's design.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "player/core/skin_record.h"
#include "player/playback/time_display.h"

namespace tivolane {

inline constexpr size_t kSkinImagesOffset = 20003;

// The outcome of reading a skin file: a skin, or why the file is not used.
struct SkinFileResult {
    std::optional<SkinRecord> skin;
    std::string problem;  // empty when skin is set
};

SkinFileResult ParseSkinFile(std::span<const uint8_t> bytes);

// The built-in skin's display colours (time display and title) and shadow
// flags (1 for elements 13 to 17), set into `skin`.
void SetBuiltInSkinColours(SkinRecord& skin);

// The built-in geometry of the elements that have one (buttons, background,
// progress bar, gauge, text displays), in pixels; the pause button lies on
// the play button's place. Images are left as they are. (The sound curves
// keep their design place when no skin file is read.)
void SetBuiltInSkinLayout(SkinRecord& skin);

// Where a skin file puts the sound curves: its element 15's left, top and
// width, and twice its height.
DisplayPlace CurvesPlace(const SkinElement& curves);

// The image of a button state: 0 normal (Image0), 1 hover (Image1),
// 2 pressed (Image2); null for any other state or element index.
const PixelBlock* ButtonStateImage(const SkinRecord& skin, int element, int state);

}  // namespace tivolane
