#include "player/video/control_bar_win.h"

#include <algorithm>
#include <utility>

#include "common/layered_window_win.h"
#include "player/playback/time_format.h"
#include "player/ui/text_win.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

constexpr COLORREF kPlate = RGB(0x40, 0x40, 0x40);
constexpr COLORREF kPlateBorder = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kPlayed = RGB(0xC0, 0xFF, 0xC0);  // light green
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr wchar_t kTimeSample[] = L"0h00m00s 000";

void Fill(HDC dc, const VideoRect& r, COLORREF colour) {
    RECT box{r.left, r.top, r.left + r.width, r.top + r.height};
    ui::UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &box, brush.Get());
}

}  // namespace

ControlBar::ControlBar(ControlBarLinks links, DisplayScale scale)
    : Form(ui::FormDesign{.caption = L"Form6",
                          .widthTwips = 9300,
                          .heightTwips = 1035,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .background = RGB(0, 0, 0)}),
      links_(std::move(links)),
      scale_(scale) {}

ControlBar::~ControlBar() = default;

void ControlBar::SetPictures(std::array<PixelBlock, kBarButtons> pictures) {
    normal_ = std::move(pictures);
    for (size_t i = 0; i < normal_.size(); ++i)
        hover_[i] = PixelBlock{normal_[i].width, normal_[i].height, HoverPixels(normal_[i].pixels)};
    shown_.reset();
}

void ControlBar::OnLoad() {
    ui::SetWindowTransparency(Hwnd(), true, false, 150, RGB(0, 0, 0));
    surface_ = std::make_unique<ui::Surface>(kBarDesignWidth, kBarHeight, scale_);
    surface_->SetFont(L"Arial", 14.25);
    view_ = std::make_unique<ui::SurfaceWindow>(Hwnd(), 0, 0, *surface_, true);
    view_->onMouseMove = [this](int buttons, int x, int y) { MouseMoved(buttons, x, y); };
    view_->onMouseDown = [this](int button, int x, int y) { MouseDown(button, x, y); };
    view_->onMouseUp = [this](int button, int x, int y) { MouseUp(button, x, y); };
    // No double-click handler: the second press of a quick double-click is
    // swallowed, so a double-click on a button is one click.
    view_->onClick = [this] { Clicked(); };
    view_->onMouseLeave = [this] { EndHover(); };
}

void ControlBar::OnUnload() {
    shown_.reset();
    view_.reset();
    surface_.reset();
}

bool ControlBar::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT*) {
    // Hidden, the bar forgets a press on a button and lets the pointer go,
    // but a drag on the progress bar keeps it until its release.
    if (message == WM_SHOWWINDOW && !wParam) {
        pressed_ = -1;
        if (view_ && !seeking_ && GetCapture() == view_->Hwnd()) ReleaseCapture();
        EndHover();
    }
    return false;
}

void ControlBar::ShowAt(const VideoRect& place, HWND owner) {
    Load();
    if (!IsLoaded()) return;
    SetWindowLongPtrW(Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    SetWindowPos(Hwnd(), HWND_TOP, place.left, place.top, place.width, place.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    LiftAboveThePicture(Hwnd());
    // The design pixels that the width holds whole: at a quarter step the
    // last screen pixel may be left to the see-through background.
    const int width = std::max(1, scale_.EdgeToDesign(place.width));
    surface_->Resize(width, kBarHeight);
    surface_->SetFont(L"Arial", 14.25);
    view_->Place(0, 0);  // as wide as the bar
    layout_ = LayOutControlBar(width, surface_->TextWidth(kTimeSample));
    hovered_ = -1;   // shown again, no button is under a pointer it has seen
    shown_.reset();  // a new size, and the window drawn afresh
    Draw();
}

void ControlBar::ShowTime(const std::string& text) {
    timeText_ = text;
    if (IsVisible()) Draw();
}

void ControlBar::Draw() {
    if (!surface_) return;
    const PlayerState& state = links_.state;
    if (!seeking_) shownSeconds_ = state.media.Position;
    Shown shown{timeText_, PlayedWidth(layout_, shownSeconds_, state.media.Duration),
                PauseButtonShown(state.transport), hovered_};
    if (shown == shown_) return;
    HDC dc = surface_->Dc();
    surface_->ClearTexts();  // at a scale the last time's text is kept apart
    Fill(dc, {0, 0, surface_->Width(), surface_->Height()}, RGB(0, 0, 0));
    // The progress bar: a single border, the played part light green.
    const VideoRect& bar = layout_.progress;
    Fill(dc, bar, kPlateBorder);
    Fill(dc, {bar.left + 1, bar.top + 1, bar.width - 2, bar.height - 2}, kPlate);
    const int played = shown.played;
    if (played > 0) Fill(dc, {bar.left + 1, bar.top + 1, played, bar.height - 2}, kPlayed);
    {
        ui::UniqueBrush plate(CreateSolidBrush(kPlate));
        ui::UniqueGdiObject pen(CreatePen(PS_SOLID, 1, kPlateBorder));
        const ui::SelectedObject brushIn(dc, plate.Get());
        const ui::SelectedObject penIn(dc, pen.Get());
        const VideoRect& p = layout_.plate;
        RoundRect(dc, p.left, p.top, p.left + p.width, p.top + p.height, 16, 16);
    }
    surface_->PrintText(layout_.time.left, layout_.time.top, ui::Widen(timeText_), kWhite);
    uint32_t* bits = surface_->Bits();
    if (!bits) return;
    const bool pauseShown = shown.pauseShown;
    for (int i = 0; i < kBarButtons; ++i) {
        if (i == (pauseShown ? kBarPlay : kBarPause)) continue;
        const PixelBlock& picture = (i == hovered_ ? hover_ : normal_)[static_cast<size_t>(i)];
        const VideoRect& at = layout_.buttons[static_cast<size_t>(i)];
        CopyPixels(picture, 0, 0, picture.width, picture.height, bits, surface_->Width(),
                   surface_->Height(), at.left, at.top);
    }
    view_->Present();
    shown_ = std::move(shown);
}

void ControlBar::Press(int index) {
    CommandRunner& commands = links_.commands;
    switch (index) {
        case kBarPrevious:
            commands.Run(kCommandPrevious);
            break;
        case kBarPlay:
            commands.Run(kCommandPlay);
            break;
        case kBarPause:
            commands.Run(kCommandPause);
            break;
        case kBarNext:
            commands.Run(kCommandNext);
            break;
        case kBarStop:
            commands.Run(kCommandStop);
            break;
        case kBarPlaylist:
            commands.Run(kCommandFullScreenPlaylist, links_.playlistShown() ? 0 : 1);
            break;
        case kBarLeave:
            commands.Run(kCommandFullScreen);
            break;
        case kBarOpen:
            commands.Run(kCommandOpen);
            commands.Run(kCommandFullScreenPlaylist, 1);
            break;
        default:
            break;
    }
    if (IsLoaded()) Draw();
}

// A button under the pointer shows tinted; anywhere else every button
// shows as loaded. The pointer leaving the bar, even straight off a button
// in one move, ends the tint too (EndHover).
void ControlBar::MouseMoved(int buttons, int x, int y) {
    if (seeking_) {
        ProgressMouseMove(links_.state, *this, buttons,
                          BarSeconds(layout_, x, links_.state.media.Duration));
        return;
    }
    const int over =
        BarButtonAt(layout_, x, y, PauseButtonShown(links_.state.transport)).value_or(-1);
    if (over == hovered_) return;
    hovered_ = over;
    Draw();
}

void ControlBar::EndHover() {
    if (hovered_ < 0) return;
    hovered_ = -1;
    Draw();
}

void ControlBar::MouseDown(int button, int x, int y) {
    if (button == 1) pressed_ = -1;
    const VideoRect& bar = layout_.progress;
    if (y >= bar.top && y < bar.top + bar.height) {
        seeking_ = true;
        ProgressMouseDown(links_.state, *this, button,
                          BarSeconds(layout_, x, links_.state.media.Duration));
        return;
    }
    if (button == 1)
        pressed_ =
            BarButtonAt(layout_, x, y, PauseButtonShown(links_.state.transport)).value_or(-1);
}

void ControlBar::MouseUp(int button, int x, int y) {
    if (button == 1 && !seeking_)
        released_ =
            BarButtonAt(layout_, x, y, PauseButtonShown(links_.state.transport)).value_or(-1);
    if (!seeking_) return;
    seeking_ = false;
    ProgressMouseUp(links_.state, *this, button,
                    BarSeconds(layout_, x, links_.state.media.Duration));
    Draw();
}

// A press and a release on the same button; sliding off it before the
// release cancels.
void ControlBar::Clicked() {
    const int pressed = std::exchange(pressed_, -1);
    if (pressed >= 0 && pressed == released_) Press(pressed);
}

void ControlBar::PauseAt(double seconds) { links_.transport.PauseAt(seconds); }
void ControlBar::PlayFrom(double seconds) { links_.transport.PlayFrom(seconds); }

void ControlBar::DrawProgress(double seconds) {
    shownSeconds_ = seconds;
    Draw();
}

void ControlBar::ShowEnginePosition() {
    links_.state.media.Position = links_.transport.EnginePosition();
    timeText_ = FormatTime(links_.state.media.Position);
    Draw();
}

}  // namespace tivolane
