/*
 * Turns the host's picture and font objects into what GDI drawing uses. Bitmap pictures are read
 * straight from their HBITMAP, while icons and metafiles are first rendered onto black; both end
 * as a 32-bit top-down PixelBlock at most kLargestPicture a side. The built-in check mark is a
 * 24-bit DIB section wrapped in an owning picture object, and GdiFontFrom copies a font object's
 * attributes into a LOGFONTW for a given dpi.
 */
#include "menucontrol/picture_win.h"

#include <array>
#include <string_view>

#include "common/dib_surface_win.h"

namespace kivmenu {

using tivolane::ui::TopDownBitmapInfo;

namespace {

std::optional<PixelBlock> ReadBitmap(HBITMAP bitmap) {
    BITMAP facts{};
    if (!GetObjectW(bitmap, sizeof(facts), &facts)) return std::nullopt;
    if (facts.bmWidth <= 0 || facts.bmHeight <= 0 || facts.bmWidth > kLargestPicture ||
        facts.bmHeight > kLargestPicture)
        return std::nullopt;
    PixelBlock block = PixelBlock::Filled(facts.bmWidth, facts.bmHeight, 0);
    BITMAPINFO info = TopDownBitmapInfo(block.width, block.height, 32);
    WindowDc screen(nullptr);
    // GetDIBits returns the scan lines copied; fewer than the full height counts as unreadable.
    if (GetDIBits(screen.Get(), bitmap, 0, block.height, block.pixels.data(), &info,
                  DIB_RGB_COLORS) != block.height)
        return std::nullopt;
    return block;
}

// Design pixels: 96 per inch.
int HimetricToPixels(OLE_XSIZE_HIMETRIC value) { return MulDiv(value, 96, 2540); }

// Icons and metafiles: drawn by the picture itself, at their design size,
// onto a block of the key's black.
std::optional<PixelBlock> RenderPicture(IPicture* picture) {
    OLE_XSIZE_HIMETRIC hmWidth = 0;
    OLE_YSIZE_HIMETRIC hmHeight = 0;
    picture->get_Width(&hmWidth);
    picture->get_Height(&hmHeight);
    const int width = HimetricToPixels(hmWidth);
    const int height = HimetricToPixels(hmHeight);
    WindowDc screen(nullptr);
    if (width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture)
        return std::nullopt;
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    UniqueMemoryDC dc(CreateCompatibleDC(screen.Get()));
    if (!bitmap || !dc) return std::nullopt;
    {
        SelectedObject selected(dc.Get(), bitmap.Get());
        RECT all{0, 0, width, height};
        FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // Himetric y runs upwards, so the source starts at hmHeight with a negative height to draw
        // upright.
        if (FAILED(picture->Render(dc.Get(), 0, 0, width, height, 0, hmHeight, hmWidth, -hmHeight,
                                   nullptr)))
            return std::nullopt;
    }
    return ReadBitmap(bitmap.Get());
}

// The built-in check mark: a light tick on black, which is its key colour.
constexpr std::array<std::string_view, 13> kCheckMark = {
    "..................", "..............##..", ".............###..", "............###...",
    "...........###....", "..##......###.....", "..###....###......", "...###..###.......",
    "....######........", ".....####.........", "......##..........", "..................",
    "..................",
};

}  // namespace

std::optional<PixelBlock> PicturePixels(IPicture* picture) {
    if (!picture) return std::nullopt;
    OLE_HANDLE handle = 0;
    SHORT type = PICTYPE_NONE;
    if (FAILED(picture->get_Handle(&handle)) || handle == 0) return std::nullopt;
    if (FAILED(picture->get_Type(&type))) return std::nullopt;
    // Bitmaps are read directly; every other type goes through Render.
    if (type == PICTYPE_BITMAP)
        return ReadBitmap(reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(handle)));
    return RenderPicture(picture);
}

bool HasImage(IPictureDisp* picture) {
    if (!picture) return false;
    ComPtr<IPicture> pictureObject =
        ComPtr<IPictureDisp>::Share(picture).As<IPicture>(IID_IPicture);
    OLE_HANDLE handle = 0;
    return pictureObject && SUCCEEDED(pictureObject->get_Handle(&handle)) && handle != 0;
}

ComPtr<IPictureDisp> MakeBuiltInCheckMark() {
    const int width = static_cast<int>(kCheckMark[0].size());
    const int height = static_cast<int>(kCheckMark.size());
    BITMAPINFO info = TopDownBitmapInfo(width, height, 24);
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ComPtr<IPictureDisp> result;
    if (!bitmap) return result;
    // DIB rows are padded to 4 bytes: 18 pixels × 3 = 54 bytes gives a stride of 56.
    const int stride = (width * 3 + 3) & ~3;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(bits) + y * stride;
        for (int x = 0; x < width; ++x) {
            // '#' becomes light grey 0xF0 in all three channels, anything else black.
            const uint8_t value = kCheckMark[y][x] == '#' ? 0xF0 : 0x00;
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = value;
        }
    }
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap.Get();
    // With fOwn TRUE the picture deletes the bitmap when released; on failure UniqueBitmap still
    // owns and deletes it.
    if (SUCCEEDED(OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE,
                                           reinterpret_cast<void**>(result.Put()))))
        bitmap.Release();  // the picture owns it now
    return result;
}

ComPtr<IFontDisp> MakeDefaultFont() {
    FONTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = const_cast<LPOLESTR>(L"MS Sans Serif");
    // CY holds the size times 10000.
    desc.cySize.int64 = 82500;  // 8.25 points
    desc.sWeight = FW_NORMAL;
    desc.sCharset = ANSI_CHARSET;
    ComPtr<IFontDisp> font;
    OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(font.Put()));
    return font;
}

UniqueFont GdiFontFrom(IFontDisp* fontDisp, int dpi) {
    LOGFONTW logFont{};
    // With a null or non-IFont object these defaults stand, with height 0 and an empty face name,
    // so GDI picks size and face.
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfWeight = FW_NORMAL;
    ComPtr<IFont> font = ComPtr<IFontDisp>::Share(fontDisp).As<IFont>(IID_IFont);
    if (font) {
        BSTR name = nullptr;
        if (SUCCEEDED(font->get_Name(&name)) && name) {
            lstrcpynW(logFont.lfFaceName, name, LF_FACESIZE);
            SysFreeString(name);
        }
        CY size{};
        font->get_Size(&size);
        // Points to pixels, rounded to nearest: 720000 is 72 points an inch times the CY factor
        // 10000, and 360000 is half of it. At 96 dpi, 8.25 pt gives (82500 × 96 + 360000) / 720000
        // = 11, so lfHeight is -11, a character height.
        logFont.lfHeight = -static_cast<LONG>((size.int64 * dpi + 360000) / 720000);
        BOOL flag = FALSE;
        SHORT value = 0;
        if (SUCCEEDED(font->get_Weight(&value))) logFont.lfWeight = value;
        // Bold only raises the weight, to at least FW_BOLD.
        if (SUCCEEDED(font->get_Bold(&flag)) && flag && logFont.lfWeight < FW_BOLD)
            logFont.lfWeight = FW_BOLD;
        if (SUCCEEDED(font->get_Italic(&flag))) logFont.lfItalic = flag ? 1 : 0;
        if (SUCCEEDED(font->get_Underline(&flag))) logFont.lfUnderline = flag ? 1 : 0;
        if (SUCCEEDED(font->get_Strikethrough(&flag))) logFont.lfStrikeOut = flag ? 1 : 0;
        if (SUCCEEDED(font->get_Charset(&value))) logFont.lfCharSet = static_cast<BYTE>(value);
    }
    return UniqueFont(CreateFontIndirectW(&logFont));
}

COLORREF ResolveColour(uint32_t colour) {
    COLORREF rgb = 0;
    // OleTranslateColor maps system colours to their current RGB; on failure the low 24 bits are
    // taken as they stand.
    if (FAILED(OleTranslateColor(colour, nullptr, &rgb))) rgb = colour & 0x00FFFFFF;
    return rgb;
}

}  // namespace kivmenu
