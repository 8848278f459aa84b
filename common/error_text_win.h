// The system's words for a failure: an HRESULT or a GetLastError() code as
// FormatMessage gives it ("Access denied."), without its closing line break,
// or the number in hexadecimal ("0x800A0006") when the system has no text
// for it. HRESULTs that wrap a Win32 code get that code's text.
#pragma once

#include <windows.h>

#include <string>

namespace tivolane {

// UTF-16, as COM error information carries it.
std::wstring HresultText(HRESULT hr);
// UTF-8, as the program keeps its texts.
std::string Win32ErrorText(DWORD code);

}  // namespace tivolane
