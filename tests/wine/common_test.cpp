// The Win32 helpers the player and the menu component share, against the
// real GDI, window manager and message tables.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <string>

#include "common/dib_surface_win.h"
#include "common/error_text_win.h"
#include "common/layered_window_win.h"
#include "common/pixel_block.h"

namespace tivolane {
namespace {

using ui::DibSurface;

// Reads pixel (x, y) from the row-major buffer at y × width + x; for example, (2, 1) on a 4-wide
// surface is element 6. The same PixelOf that stores an RGB value turns a stored pixel back into
// the colour the tests compare. Casting y first makes the product a size_t.
Colour At(DibSurface& surface, int x, int y) {
    return PixelOf(surface.Pixels()[static_cast<size_t>(y) * surface.Width() + x]);
}

TEST(DibSurface, ResizeKeepsWhatStillFitsAndFillsTheRest) {
    DibSurface surface;
    EXPECT_EQ(surface.Pixels(), nullptr);
    // On the first Resize from empty, all 12 pixels are new, so the fill covers them all.
    ASSERT_TRUE(surface.Resize(4, 3, RGB(10, 20, 30)));
    EXPECT_EQ(At(surface, 3, 2), RGB(10, 20, 30));
    surface.Pixels()[1 * 4 + 2] = PixelOf(RGB(200, 0, 0));  // (2, 1)

    // Going from 4 × 3 to 6 × 2, the overlap of 4 columns and 2 rows keeps its pixels, columns 4
    // and 5 take the new fill, and row 2 is dropped.
    ASSERT_TRUE(surface.Resize(6, 2, RGB(0, 0, 255)));
    EXPECT_EQ(At(surface, 2, 1), RGB(200, 0, 0));
    EXPECT_EQ(At(surface, 3, 1), RGB(10, 20, 30));
    EXPECT_EQ(At(surface, 4, 0), RGB(0, 0, 255));  // the new columns
    EXPECT_EQ(At(surface, 5, 1), RGB(0, 0, 255));

    // Clear repaints every pixel, the kept red one included.
    surface.Clear(RGB(1, 2, 3));
    EXPECT_EQ(At(surface, 2, 1), RGB(1, 2, 3));
}

// Shrinking and growing again within the rows the bitmap keeps, and then far
// past them: what was cut off never comes back, and what fits stays.
TEST(DibSurface, GrowingDownwardsFillsEveryNewRow) {
    DibSurface surface;
    ASSERT_TRUE(surface.Resize(3, 10, RGB(10, 10, 10)));
    surface.Pixels()[9 * 3 + 1] = PixelOf(RGB(200, 0, 0));  // (1, 9)
    surface.Pixels()[0 * 3 + 1] = PixelOf(RGB(0, 200, 0));  // (1, 0)
    // Shrinking to 4 rows drops rows 4–9 and the red at (1, 9) with them. Growing back to 12 fills
    // rows 4–11 with the new colour.
    ASSERT_TRUE(surface.Resize(3, 4, RGB(20, 20, 20)));
    ASSERT_TRUE(surface.Resize(3, 12, RGB(30, 30, 30)));
    EXPECT_EQ(surface.Height(), 12);
    EXPECT_EQ(At(surface, 1, 0), RGB(0, 200, 0));
    EXPECT_EQ(At(surface, 1, 9), RGB(30, 30, 30)) << "a row cut off comes back filled";
    EXPECT_EQ(At(surface, 2, 11), RGB(30, 30, 30));
    // Only rows 12–399 are new here, so rows 0–11 keep what they had.
    ASSERT_TRUE(surface.Resize(3, 400, RGB(40, 40, 40)));
    EXPECT_EQ(At(surface, 1, 0), RGB(0, 200, 0));
    EXPECT_EQ(At(surface, 1, 11), RGB(30, 30, 30));
    EXPECT_EQ(At(surface, 0, 399), RGB(40, 40, 40));
}

TEST(DibSurface, GdiDrawingLandsInThePixels) {
    DibSurface surface;
    ASSERT_TRUE(surface.Resize(8, 8, RGB(0, 0, 0)));
    const RECT square{2, 2, 5, 5};
    ui::UniqueBrush brush(CreateSolidBrush(RGB(0, 128, 255)));
    // FillRect leaves out the right and bottom edges, so {2, 2, 5, 5} paints columns and rows 2–4
    // and leaves (5, 5) black.
    FillRect(surface.Dc(), &square, brush.Get());
    EXPECT_EQ(At(surface, 3, 3), RGB(0, 128, 255));
    EXPECT_EQ(At(surface, 5, 5), RGB(0, 0, 0));
}

TEST(DibSurface, ASizeTheSystemRefusesLeavesItEmpty) {
    DibSurface surface;
    ASSERT_TRUE(surface.Resize(3, 3, RGB(0, 0, 0)));
    // A failed resize also throws away the 3 × 3 it had.
    EXPECT_FALSE(surface.Resize(1 << 30, 1 << 30, RGB(0, 0, 0)));
    EXPECT_EQ(surface.Width(), 0);
    EXPECT_EQ(surface.Height(), 0);
    EXPECT_EQ(surface.Pixels(), nullptr);
    EXPECT_TRUE(surface.Resize(-1, 5, RGB(0, 0, 0)));  // nothing asked, nothing made
    EXPECT_EQ(surface.Pixels(), nullptr);
}

TEST(SetWindowRegion, TheWindowTakesTheRegionOrStaysAsItWas) {
    ui::UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 40, nullptr,
                                            nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);
    // GetWindowRgn copies into an existing region, so `seen` must exist before each call.
    const ui::UniqueRegion seen(CreateRectRgn(0, 0, 0, 0));
    // An empty UniqueRegion is refused, and the window keeps having no region at all.
    EXPECT_FALSE(ui::SetWindowRegion(window.Get(), ui::UniqueRegion(), false));
    EXPECT_EQ(GetWindowRgn(window.Get(), seen.Get()), ERROR);  // still none
    ASSERT_TRUE(
        ui::SetWindowRegion(window.Get(), ui::UniqueRegion(CreateRectRgn(5, 5, 20, 15)), false));
    ASSERT_EQ(GetWindowRgn(window.Get(), seen.Get()), SIMPLEREGION);
    RECT box{};
    GetRgnBox(seen.Get(), &box);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 15);
}

std::wstring Utf16(const std::string& utf8) {
    // Each UTF-16 unit takes at least one UTF-8 byte, so the byte count is always room enough; a
    // failed conversion returns 0 and leaves the text empty.
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                        static_cast<int>(utf8.size()), text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

TEST(ErrorText, TheSystemsWordsOrTheNumberInHexadecimal) {
    const std::string notFound = Win32ErrorText(ERROR_FILE_NOT_FOUND);
    ASSERT_FALSE(notFound.empty());
    // Not starting with "0x" means the system supplied words rather than the hexadecimal fallback.
    EXPECT_NE(notFound.rfind("0x", 0), 0u) << notFound;
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(notFound.back())))
        << "no closing line break";
    // An HRESULT that wraps a Win32 code gets that code's words.
    EXPECT_EQ(HresultText(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)), Utf16(notFound));

    EXPECT_EQ(HresultText(static_cast<HRESULT>(0x800A0006)), L"0x800A0006");  // a control's own
    // The macro gives 0x80070000 | 0x3FFF = 0x80073FFF: the code it wraps has no words, so the
    // whole HRESULT is shown in eight uppercase digits, and the Win32 code alone is zero-padded to
    // 0x00003FFF.
    EXPECT_EQ(HresultText(HRESULT_FROM_WIN32(0x3FFF)), L"0x80073FFF");
    EXPECT_EQ(Win32ErrorText(0x3FFF), "0x00003FFF");
}

}  // namespace
}  // namespace tivolane
