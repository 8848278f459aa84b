// The skin record of the main window: 18 elements, each with three raw
// images, a size, a place and display colours. Elements 0 to 9 are the main
// window's buttons, 10 the background, 11 the progress bar, 12 the volume
// gauge, 13 the time display, 14 the title, 15 the sound curves; 16 and 17
// are kept but used by nothing. Reading a skin file is the main window's
// (mainwindow/skin.h); this is only the record every window draws from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/pixel_block.h"

namespace tivolane {

inline constexpr int kSkinElementCount = 18;
// Index of each element in the skin record.
enum SkinElementIndex : int {
    kSkinOpen = 0,
    kSkinPrevious = 1,
    kSkinNext = 2,
    kSkinPlay = 3,
    kSkinPause = 4,
    kSkinStop = 5,
    kSkinPlaylist = 6,
    kSkinMinimise = 7,
    kSkinFullScreen = 8,
    kSkinClose = 9,
    kSkinBackground = 10,
    kSkinProgress = 11,
    kSkinVolume = 12,
    kSkinTimeDisplay = 13,
    kSkinTitle = 14,
    kSkinCurves = 15,
};

struct SkinElement {
    // Width x Height raw pixels each (or empty for an element without images).
    PixelBlock Image0;
    PixelBlock Image1;
    PixelBlock Image2;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Top = 0;
    int32_t Left = 0;
    Colour Colour1 = 0;
    Colour Colour2 = 0;
    Colour Colour3 = 0;
    Colour Colour4 = 0;
    int32_t ShadowOn = 0;
};

struct SkinRecord {
    std::array<SkinElement, kSkinElementCount> Elements;

    SkinElement& operator[](int index) { return Elements.at(static_cast<size_t>(index)); }
    const SkinElement& operator[](int index) const {
        return Elements.at(static_cast<size_t>(index));
    }
};

}  // namespace tivolane
