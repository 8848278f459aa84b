// Window shapes made by GDI from pictures, and given to a real window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/window_shape_win.h"
#include "tests/unit/shape_pictures.h"

namespace tivolane {
namespace {

using testing::PixelMask;

// Every pixel of the picture and a one-pixel ring around it is inside the
// region exactly when the reference puts it in the shape.
void ExpectRegionIsShape(HRGN region, const PixelBlock& picture) {
    // The loops run from -1 to the width and height inclusive, so they also check a one-pixel ring
    // around the picture. Every ring pixel must be outside the region.
    const PixelMask shape = testing::ReferenceShape(picture);
    int wrong = 0;
    for (int y = -1; y <= picture.height; ++y) {
        for (int x = -1; x <= picture.width; ++x) {
            const bool inPicture = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
            const bool expected = inPicture && shape[y * picture.width + x];
            // Every wrong pixel is counted, but only the first five are reported, which keeps a
            // badly wrong region from flooding the output.
            if ((PtInRegion(region, x, y) != FALSE) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") should be "
                              << (expected ? "in" : "out");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A 6 × 5 picture with key pixels k on its edges and inside it. The key pixels at (2, 2), (3, 2)
// and (3, 3) make a hole that is enclosed by grey pixels.
PixelBlock SmallPictureWithHoles() {
    const uint32_t k = PixelOf(testing::kSkinKey);
    const uint32_t g = PixelOf(0x00808080);
    return PixelBlock{6, 5, {g, g, g, g, g, g,  //
                             k, g, g, g, g, k,  //
                             k, g, k, k, g, g,  //
                             k, g, g, k, g, k,  //
                             g, k, k, k, k, g}};
}

TEST(ShapeFromPicture, HoldsExactlyTheNonKeyPixels) {
    const struct {
        const char* name;
        PixelBlock picture;
    } cases[] = {
        {"small with holes", SmallPictureWithHoles()},
        {"skin background", testing::SkinLikePicture()},
        {"full screen with holes and dots", testing::LargeHolePicture()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::UniqueRegion region = ShapeFromPicture(c.picture);
        ASSERT_TRUE(region);
        ExpectRegionIsShape(region.Get(), c.picture);
    }
}

TEST(ShapeFromPicture, AnAllKeyPictureGivesAnEmptyRegion) {
    // A picture made only of the key still gives a region object, but that region is empty.
    const ui::UniqueRegion region = ShapeFromPicture(PixelBlock::Filled(20, 10, testing::kSkinKey));
    ASSERT_TRUE(region);
    RECT box;
    EXPECT_EQ(GetRgnBox(region.Get(), &box), NULLREGION);
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

ui::UniqueWindow PlainTopLevelWindow(int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TivolaneShapeTest";
    // If the class already exists, CreateWindowExW below can still use it.
    RegisterClassW(&windowClass);  // fails harmlessly when already registered
    return ui::UniqueWindow(CreateWindowExW(0, windowClass.lpszClassName, L"Shape", WS_POPUP, 40,
                                            40, width, height, nullptr, nullptr,
                                            windowClass.hInstance, nullptr));
}

TEST(ApplyWindowShape, GivesTheWindowThePictureShape) {
    const PixelBlock picture = testing::SkinLikePicture();
    const ui::UniqueWindow window = PlainTopLevelWindow(picture.width, picture.height);
    ASSERT_TRUE(window);
    // Shown without activation so that the test does not take the focus.
    ShowWindow(window.Get(), SW_SHOWNOACTIVATE);
    ASSERT_TRUE(ApplyWindowShape(window.Get(), picture));

    const ui::UniqueRegion windowRegion(CreateRectRgn(0, 0, 0, 0));
    // GetWindowRgn copies the window's region into this test's own region. The picture is expected
    // to give a shape with more than one rectangle.
    ASSERT_EQ(GetWindowRgn(window.Get(), windowRegion.Get()), COMPLEXREGION);
    const ui::UniqueRegion expected = ShapeFromPicture(picture);
    // The window's region is compared with a second region built from the same picture.
    EXPECT_TRUE(EqualRgn(windowRegion.Get(), expected.Get()));
}

TEST(ApplyWindowShape, FailsWithoutAWindow) {
    // A null window handle must make the call report failure.
    EXPECT_FALSE(ApplyWindowShape(nullptr, testing::SkinLikePicture()));
}

}  // namespace
}  // namespace tivolane
