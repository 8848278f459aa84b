// The Win32 helpers the player and the menu component share, against the
// real GDI, window manager and message tables.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <string>

#include "common/error_text_win.h"
#include "common/layered_window_win.h"

namespace tivolane {
namespace {

TEST(SetWindowRegion, TheWindowTakesTheRegionOrStaysAsItWas) {
    ui::UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 40, nullptr,
                                            nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);
    const ui::UniqueRegion seen(CreateRectRgn(0, 0, 0, 0));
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
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                        static_cast<int>(utf8.size()), text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

TEST(ErrorText, TheSystemsWordsOrTheNumberInHexadecimal) {
    const std::string notFound = Win32ErrorText(ERROR_FILE_NOT_FOUND);
    ASSERT_FALSE(notFound.empty());
    EXPECT_NE(notFound.rfind("0x", 0), 0u) << notFound;
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(notFound.back())))
        << "no closing line break";
    // An HRESULT that wraps a Win32 code gets that code's words.
    EXPECT_EQ(HresultText(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)), Utf16(notFound));

    EXPECT_EQ(HresultText(static_cast<HRESULT>(0x800A0006)), L"0x800A0006");  // a control's own
    EXPECT_EQ(HresultText(HRESULT_FROM_WIN32(0x3FFF)), L"0x80073FFF");
    EXPECT_EQ(Win32ErrorText(0x3FFF), "0x00003FFF");
}

}  // namespace
}  // namespace tivolane
