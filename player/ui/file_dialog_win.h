// The system's open and save dialogs: the chosen file's full path in UTF-8,
// or "" when the user cancels. The filter is "name|pattern|..." as the text
// tables give it.
#pragma once

#include <windows.h>

#include <string>

namespace tivolane::ui {

// One existing file; the dialog starts in `folder` ("": the system's choice).
std::string AskFileToOpen(HWND owner, const std::string& title, const std::string& filter,
                          const std::string& folder);

// The system's save dialog: the full path of the name chosen (an existing
// file or a new one in an existing folder, as typed: no extension is
// added), or "" when the user cancels. The system's overwrite question is
// not asked. It starts in `folder` ("": the system's choice).
std::string AskFileToSave(HWND owner, const std::string& title, const std::string& filter,
                          const std::string& folder);

}  // namespace tivolane::ui
