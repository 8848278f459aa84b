// The player's windows, created once at start and kept for the whole run,
// and the order in which they are unloaded at the end.
#pragma once

#include <windows.h>

namespace tivolane {

class Demarrage;
class FrmSplash;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;

struct PlayerWindows {
    Demarrage* demarrage = nullptr;
    FrmSplash* splash = nullptr;
    Form1* form1 = nullptr;
    Form2* form2 = nullptr;
    Form3* form3 = nullptr;
    Form4* form4 = nullptr;
    Form5* form5 = nullptr;
    HWND wheelWindow = nullptr;  // the video window, recorded for the mouse wheel
};

PlayerWindows& Windows();

// Unloads every window in the quit order, the main window last, and ends the
// message loop.
void UnloadPlayerWindows();

}  // namespace tivolane
