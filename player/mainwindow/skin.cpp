#include "player/mainwindow/skin.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace tivolane {
namespace {

constexpr int kTextLineCount = 97;
constexpr int kGeometryLineCount = 4 * kSkinElementCount;
constexpr int kFirstDisplayElement = 13;
constexpr int kDisplayValueCount = 5;
constexpr int64_t kLargestSide = 4096;
// Elements 15 to 17 (curves and the two unused ones) may have no image.
constexpr int kFirstElementWithoutImage = 15;

bool IsBlank(uint8_t byte) { return byte == ' ' || byte == '\t'; }

// The decimal integer of one line (its end of line left out): optional
// blanks, optional sign, digits, optional blanks. Values are kept to the
// range of a 33-bit signed number; anything wider is only marked too wide.
struct LineValue {
    bool number = false;
    bool tooWide = false;
    int64_t value = 0;
};

LineValue ParseLine(std::span<const uint8_t> line) {
    size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
    const size_t digitsStart = at;
    LineValue result;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        // Past every value a line may hold: stop growing before overflowing.
        if (result.tooWide) continue;
        result.value = result.value * 10 + (line[at] - '0');
        result.tooWide = result.value > (int64_t{1} << 32);
    }
    const bool hasDigits = at > digitsStart;
    while (at < line.size() && IsBlank(line[at])) ++at;
    result.number = hasDigits && at == line.size();
    if (negative) result.value = -result.value;
    return result;
}

// Reads the text part's values in file order; the problem is set when the
// text part is damaged.
struct TextPart {
    int64_t values[kTextLineCount] = {};
    std::string problem;
};

TextPart ReadTextPart(std::span<const uint8_t> bytes) {
    TextPart text;
    // Every line, end included, lies before the images' offset.
    const size_t limit = std::min(bytes.size(), kSkinImagesOffset);
    size_t start = 0;
    for (int line = 0; line < kTextLineCount; ++line) {
        size_t end = start;
        while (end < limit && bytes[end] != '\n') ++end;
        if (end == limit) {
            text.problem = limit == bytes.size() ? "text part shorter than 97 lines"
                                                 : "text part does not end before byte 20003";
            return text;
        }
        size_t contentEnd = end;
        if (contentEnd > start && bytes[contentEnd - 1] == '\r') --contentEnd;
        const LineValue value = ParseLine(bytes.subspan(start, contentEnd - start));
        const std::string name = "line " + std::to_string(line + 1);
        if (!value.number) {
            text.problem = name + " is not a number";
            return text;
        }
        // Colours (the last four of each display group of five) are kept as
        // their 32-bit pattern, so they may also be written unsigned.
        const bool colour =
            line >= kGeometryLineCount && (line - kGeometryLineCount) % kDisplayValueCount != 0;
        const int64_t highest = colour ? int64_t{UINT32_MAX} : int64_t{INT32_MAX};
        if (value.tooWide || value.value < INT32_MIN || value.value > highest) {
            text.problem = name + " is out of range";
            return text;
        }
        text.values[line] = value.value;
        start = end + 1;
    }
    return text;
}

std::string SideProblem(int element, const char* side, int64_t value) {
    const int64_t smallest = element < kFirstElementWithoutImage ? 1 : 0;
    if (value >= smallest && value <= kLargestSide) return {};
    return "element " + std::to_string(element) + " has " + side + " " + std::to_string(value);
}

// Copies W x H little-endian 32-bit pixels from `bytes` at `offset`.
PixelBlock ReadImage(std::span<const uint8_t> bytes, size_t offset, int32_t width, int32_t height) {
    PixelBlock image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    const uint8_t* from = bytes.data() + offset;
    for (uint32_t& pixel : image.pixels) {
        pixel = uint32_t{from[0]} | uint32_t{from[1]} << 8 | uint32_t{from[2]} << 16 |
                uint32_t{from[3]} << 24;
        from += 4;
    }
    return image;
}

}  // namespace

SkinFileResult ParseSkinFile(std::span<const uint8_t> bytes) {
    const TextPart text = ReadTextPart(bytes);
    if (!text.problem.empty()) return {std::nullopt, text.problem};

    SkinRecord skin;
    uint64_t imagesEnd = kSkinImagesOffset;
    for (int i = 0; i < kSkinElementCount; ++i) {
        SkinElement& element = skin[i];
        const int64_t* geometry = text.values + 4 * i;
        for (const auto& [side, value] :
             {std::pair{"width", geometry[0]}, {"height", geometry[1]}}) {
            if (std::string problem = SideProblem(i, side, value); !problem.empty()) {
                return {std::nullopt, problem};
            }
        }
        element.Width = static_cast<int32_t>(geometry[0]);
        element.Height = static_cast<int32_t>(geometry[1]);
        element.Top = static_cast<int32_t>(geometry[2]);
        element.Left = static_cast<int32_t>(geometry[3]);
        imagesEnd += 3 * (uint64_t(element.Width) * uint64_t(element.Height) * 4 + 1);
    }
    for (int i = kFirstDisplayElement; i < kSkinElementCount; ++i) {
        const int64_t* display =
            text.values + kGeometryLineCount + kDisplayValueCount * (i - kFirstDisplayElement);
        skin[i].ShadowOn = static_cast<int32_t>(display[0]);
        skin[i].Colour1 = static_cast<Colour>(display[1]);
        skin[i].Colour2 = static_cast<Colour>(display[2]);
        skin[i].Colour3 = static_cast<Colour>(display[3]);
        skin[i].Colour4 = static_cast<Colour>(display[4]);
    }

    // The unused byte after the very last image is never looked at, so a
    // file that stops just before it is whole.
    const uint64_t needed = imagesEnd - 1;
    if (bytes.size() < needed) {
        return {std::nullopt, "images end at byte " + std::to_string(needed) +
                                  " but the file has " + std::to_string(bytes.size()) + " bytes"};
    }
    size_t offset = kSkinImagesOffset;
    for (SkinElement& element : skin.Elements) {
        const size_t imageBytes = size_t(element.Width) * size_t(element.Height) * 4;
        for (PixelBlock* image : {&element.Image0, &element.Image1, &element.Image2}) {
            *image = ReadImage(bytes, offset, element.Width, element.Height);
            offset += imageBytes + 1;
        }
    }
    return {std::move(skin), {}};
}

void SetBuiltInSkinColours(SkinRecord& skin) {
    SkinElement& time = skin[kSkinTimeDisplay];
    time.Colour1 = 0x00C0FFC0;
    time.Colour2 = 0x00808080;
    time.Colour3 = 0x00C0E0FF;
    time.Colour4 = 0x00808080;
    SkinElement& title = skin[kSkinTitle];
    title.Colour1 = 0x00808080;
    title.Colour2 = 0x00F0F0F0;
    for (int i = kFirstDisplayElement; i < kSkinElementCount; ++i) skin[i].ShadowOn = 1;
}

void SetBuiltInSkinLayout(SkinRecord& skin) {
    struct Place {
        int element;
        int32_t left, top, width, height;
    };
    // The main window's design, in pixels.
    static constexpr Place kPlaces[] = {
        {kSkinOpen, 6, 86, 57, 9},         {kSkinPrevious, 77, 86, 57, 9},
        {kSkinNext, 135, 86, 57, 9},       {kSkinPlay, 193, 86, 57, 9},
        {kSkinPause, 193, 86, 57, 9},      {kSkinStop, 258, 86, 57, 9},
        {kSkinPlaylist, 330, 86, 30, 9},   {kSkinMinimise, 313, 8, 15, 11},
        {kSkinFullScreen, 330, 8, 15, 11}, {kSkinClose, 349, 8, 15, 11},
        {kSkinBackground, 0, 0, 371, 102}, {kSkinProgress, 6, 75, 359, 9},
        {kSkinVolume, 350, 22, 13, 39},    {kSkinTimeDisplay, 10, 8, 191, 13},
        {kSkinTitle, 10, 24, 330, 13},
    };
    for (const Place& place : kPlaces) {
        SkinElement& element = skin[place.element];
        element.Left = place.left;
        element.Top = place.top;
        element.Width = place.width;
        element.Height = place.height;
    }
}

DisplayPlace CurvesPlace(const SkinElement& curves) {
    // A skin file gives half the area's height (its sides are at most 4096).
    return DisplayPlace{curves.Left, curves.Top, curves.Width, 2 * curves.Height};
}

const PixelBlock* ButtonStateImage(const SkinRecord& skin, int element, int state) {
    if (element < kSkinOpen || element > kSkinClose) return nullptr;
    switch (state) {
        case 0:
            return &skin[element].Image0;
        case 1:
            return &skin[element].Image1;
        case 2:
            return &skin[element].Image2;
        default:
            return nullptr;
    }
}

}  // namespace tivolane
