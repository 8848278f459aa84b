// Text at the Win32 boundary: the program keeps UTF-8 in std::string and
// calls the wide APIs with UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace tivolane::ui {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tivolane::ui
