#include "player/video/video_window_win.h"

#include <string>

#include "player/core/trace.h"

namespace tivolane {

Form1::Form1()
    : Form(ui::FormDesign{.caption = L"Ecran", .widthTwips = 9600, .heightTwips = 7200}) {}

void Form1::OnLoad() {
    if (onLoad) onLoad();
}

void Form1::ShowWindowed(int width, int height) {
    Load();
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE)));
    SetWindowPos(Hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowNoActivate();
}

void Form1::AttachPicture() {
    if (onAttachPicture) onAttachPicture(Hwnd());
}

// Full screen and the zoom come with the video window's monitors; the
// requests show in the trace until then.
void Form1::EnterFullScreen() { TraceEvent("full screen requested", ""); }
void Form1::ZoomChanged() { TraceEvent("zoom requested", ""); }
void Form1::ShowFullScreenPlaylist() { TraceEvent("full-screen playlist requested", ""); }
void Form1::HideFullScreenOverlays() { TraceEvent("full-screen overlays hidden", ""); }

}  // namespace tivolane
