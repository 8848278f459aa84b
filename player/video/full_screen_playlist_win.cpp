/*
 * Shows the playlist as a borderless window, see-through where black, with one list box over a
 * rounded dark plate. OnLoad creates the list, its scaled font and the plate brush. ShowEntries
 * loads the form when needed, refills it and places it. LayOut fits the list inside the plate on
 * each size change, and OnMessage colours the list and paints the plate, both with listBrush_.
 */
#include "player/video/full_screen_playlist_win.h"

#include "common/layered_window_win.h"
#include "common/screen_dpi_win.h"
#include "player/ui/text_win.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

constexpr COLORREF kPlate = RGB(0x40, 0x40, 0x40);
constexpr COLORREF kPlateBorder = RGB(0x80, 0x80, 0x80);
constexpr int kShapeTop = 8;
constexpr int kListTop = 20;

}  // namespace

FullScreenPlaylist::FullScreenPlaylist(CommandRunner& commands, DisplayScale scale)
    : Form(ui::FormDesign{.caption = L"Playlist",
                          .widthTwips = 489 * 15,
                          .heightTwips = kDesignHeight * 15,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .background = RGB(0, 0, 0)}),
      commands_(commands),
      scale_(scale) {}

FullScreenPlaylist::~FullScreenPlaylist() = default;

void FullScreenPlaylist::OnLoad() {
    ui::SetWindowTransparency(Hwnd(), true, false, 150, RGB(0, 0, 0));
    list1_ = std::make_unique<ui::ListBox>(
        *this, ui::ListBoxDesign{.topTwips = kListTop * 15, .wholeRows = false});
    // Arial 15.75 points: 21 pixels at 96 dots per inch, made for the scale.
    font_.Reset(CreateFontW(-MulDiv(1575, scale_.Dpi(), 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                            FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial"));
    // A negative height asks GDI for the character height: at 144 dots per inch MulDiv gives 31.5,
    // rounded to 32. font_ must outlive the list, which is why OnUnload drops list1_ before font_.
    SendMessageW(list1_->Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    listBrush_.Reset(CreateSolidBrush(kPlate));
    list1_->onDoubleClick = [this](int index) {
        // A double-click below the last entry gives a negative index, which runs nothing.
        if (index >= 0) commands_.Run(kCommandPlayEntry, index);
    };
    LayOut();
}

void FullScreenPlaylist::OnUnload() {
    list1_.reset();
    font_.Reset();
}

void FullScreenPlaylist::ShowEntries(const std::vector<std::string>& titles, int current,
                                     const VideoRect& place, HWND owner) {
    Load();
    // Load may fail to create the window; nothing is filled then.
    if (!IsLoaded()) return;
    // Redraw stays off while the list is cleared and refilled, so it paints once rather than once
    // per title.
    list1_->SetRedraw(false);
    list1_->Clear();
    for (const std::string& title : titles) list1_->Add(ui::Widen(title));
    list1_->Select(current);
    list1_->SetRedraw(true);
    SetWindowLongPtrW(Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    SetWindowPos(Hwnd(), HWND_TOP, place.left, place.top, place.width, place.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    LiftAboveThePicture(Hwnd());
    // Called here as well because SetWindowPos sends no WM_SIZE when the size is unchanged.
    LayOut();
}

// The list and the plate take the whole width; each is as tall as the
// window less twice its own top.
void FullScreenPlaylist::LayOut() {
    RECT client;
    GetClientRect(Hwnd(), &client);
    // At scale 1 a 143-pixel window puts the list from 20 to 123, inside the plate drawn from 8 to
    // 135.
    const int top = scale_.ToScreen(kListTop);
    SetWindowPos(list1_->Hwnd(), nullptr, 0, top, client.right, client.bottom - 2 * top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

bool FullScreenPlaylist::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    switch (message) {
        case WM_SIZE:
            // WM_SIZE can arrive before OnLoad creates the list; returning false lets the form's
            // default handling run too.
            if (list1_) LayOut();
            return false;
        case WM_CTLCOLORLISTBOX: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(255, 255, 255));
            SetBkColor(dc, kPlate);
            *result = reinterpret_cast<LRESULT>(listBrush_.Get());
            return true;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Hwnd(), &paint);
            RECT client;
            GetClientRect(Hwnd(), &client);
            FillRect(dc, &client, BackgroundBrush());
            ui::UniqueGdiObject pen(CreatePen(PS_SOLID, 1, kPlateBorder));
            const ui::SelectedObject brushIn(dc, listBrush_.Get());
            // penIn is declared after pen, so it is destroyed first and the pen is deselected
            // before it is deleted.
            const ui::SelectedObject penIn(dc, pen.Get());
            const int top = scale_.ToScreen(kShapeTop);
            const int corner = scale_.ToScreen(16);
            RoundRect(dc, 0, top, client.right, client.bottom - top, corner, corner);
            EndPaint(Hwnd(), &paint);
            *result = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tivolane
