/*
 * Runs the borderless window that carries the engine's picture, turning the pure placements of
 * video_geometry into Win32 calls. Entering full screen, going back to a window, WM_SIZE and the
 * zoom key all end in PlaceVideo or ZoomStepToGive, which update layout_ and hand any new
 * rectangle to links_.placePicture. PlaceSubtitles then follows layout_.Given, so AttachPicture
 * must clear Given before a new graph is placed. fullScreenRect_, set on entering full screen, is
 * what the control bar, the full-screen playlist, the volume indicator and the cursor timer are
 * all placed against. Presses are turned into moves, edge resizes and double-clicks, and dropped
 * files are opened or held back while an entry starts.
 */
#include "player/video/video_window_win.h"

#include <windowsx.h>

#include <string>

#include "common/paths.h"
#include "common/screen_dpi_win.h"
#include "common/twips.h"
#include "player/core/trace.h"
#include "player/mainwindow/main_window_state.h"
#include "player/playlist/playlist.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

// Posted to the picture window to lift the overlays once its activation is over.
constexpr UINT kRaiseOverlaysMessage = WM_APP + 40;

// Space-separated left, top, width and height, used only for trace lines.
std::string Describe(const VideoRect& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.width) +
           " " + std::to_string(r.height);
}

// RECT keeps right and bottom edges, so width and height are their differences from left and top.
VideoRect RectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Maps each band pointer to a system cursor; kPointerDefault, and any value not listed, gives the
// arrow.
const wchar_t* PointerShape(EdgePointer pointer) {
    switch (pointer) {
        case kPointerLeftRight:
            return IDC_SIZEWE;
        case kPointerUpDown:
            return IDC_SIZENS;
        case kPointerBothWays:
            return IDC_SIZENWSE;
        default:
            return IDC_ARROW;
    }
}

}  // namespace

// ShowCursor returns the new display counter, and CursorShowCount caches the last one returned.
// The loop calls it until that counter is above 0, so stacked hides are undone in one go, and the
// early return keeps repeated calls cheap.
void EnsureCursorShown(VideoState& video) {
    if (video.CursorShowCount > 0) return;
    while (video.CursorShowCount <= 0) video.CursorShowCount = ShowCursor(TRUE);
    TraceEvent("cursor", "shown");
}

// Mirror of EnsureCursorShown: keeps calling ShowCursor(FALSE) until the counter is below 0.
void EnsureCursorHidden(VideoState& video) {
    if (video.CursorShowCount < 0) return;
    while (video.CursorShowCount >= 0) video.CursorShowCount = ShowCursor(FALSE);
    TraceEvent("cursor", "hidden");
}

// The design is in twips: a borderless, black window with no control box and no taskbar button,
// whose window size is therefore its client size.
Form1::Form1(VideoLinks links)
    : Form(ui::FormDesign{.caption = L"Ecran",
                          .widthTwips = 6630,
                          .heightTwips = 5055,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .background = RGB(0, 0, 0)}),
      links_(std::move(links)),
      controlBar_(
          ControlBarLinks{.state = links_.state,
                          .commands = links_.commands,
                          .transport = links_.transport,
                          .events = links_.events,
                          .playlistShown = [this] { return fullScreenPlaylist_.IsVisible(); }}),
      fullScreenPlaylist_(links_.commands),
      // Over the full-screen picture the subtitles are lifted like the
      // other overlays, the control bar and its kin above them.
      subtitles_([this] {
          if (links_.state.video.FullScreen) RaiseOverlays();
      }) {}

Form1::~Form1() = default;

// Button pictures are named by index, CTRLBTN0 up to CTRLBTN(kBarButtons - 1). The drop target is
// tied to Hwnd(), so it is made here at load and dropped again in OnUnload.
void Form1::OnLoad() {
    idle_ = links_.loadPicture(L"ECRANIDLE");
    std::array<PixelBlock, kBarButtons> buttons;
    for (int i = 0; i < kBarButtons; ++i)
        buttons[static_cast<size_t>(i)] =
            links_.loadPicture((L"CTRLBTN" + std::to_wstring(i)).c_str());
    controlBar_.SetPictures(std::move(buttons));
    links_.volumeIndicator.SetPicture(links_.loadPicture(L"VOLUMEICON"));
    dropTarget_ = std::make_unique<ui::FileDropTarget>(
        Hwnd(), [this](std::vector<std::string> paths) { FilesDropped(std::move(paths)); });
}

void Form1::OnUnload() {
    controlBar_.Unload();
    fullScreenPlaylist_.Unload();
    subtitles_.Unload();
    dropTarget_.reset();
}

// With Given cleared, PlaceSubtitles reports no picture, and the next ZoomStepToGive always hands
// its rectangle on, since a placed rectangle never equals an empty one.
void Form1::AttachPicture() {
    layout_.Given.reset();  // a new graph: its picture has no place yet
    if (links_.attachPicture) links_.attachPicture(Hwnd());
}

// In full screen the window is already shown by SetWindowPos in EnterFullScreen; a windowed
// picture is shown without taking the focus.
void Form1::ShowPicture() {
    if (!links_.state.video.FullScreen) ShowNoActivate();
    PlaceSubtitles();
}

// The cursor hidden at rest over a full-screen picture shows again over
// whatever comes up when the picture hides (the main window, when a sound
// entry follows a video): nothing else would show it outside full screen.
void Form1::HidePicture() {
    // Hide comes before PlaceSubtitles, so the subtitles see an invisible window and are told
    // there is no picture.
    HideFullScreenOverlays();
    Hide();
    PlaceSubtitles();
    EnsureCursorShown(links_.state.video);
}

// The client rectangle starts at (0, 0), so right and bottom are its width and height. The engine
// is told only when a rectangle comes out, but the subtitles follow either way.
void Form1::PlaceVideo() {
    if (!IsLoaded()) return;
    RECT client;
    GetClientRect(Hwnd(), &client);
    const auto placed = tivolane::PlaceVideo(layout_, links_.state.media, links_.state.video,
                                             client.right, client.bottom);
    if (placed) {
        links_.placePicture(*placed);
        TraceEvent("video placed", Describe(*placed));
    }
    PlaceSubtitles();
}

// The part of the picture inside the window: a zoomed picture's bottom may
// lie beyond the window's.
void Form1::PlaceSubtitles() {
    // Example: Given {-100, -50, 1200, 800} in a 1000 by 600 client is clipped to {0, 0, 1000,
    // 600} and then moved into screen pixels; a clip with no area leaves picture empty.
    std::optional<VideoRect> picture;
    if (IsLoaded() && IsVisible() && !IsIconic(Hwnd()) && layout_.Given) {
        RECT client;
        GetClientRect(Hwnd(), &client);
        const VideoRect& given = *layout_.Given;
        RECT shown{std::max<LONG>(given.left, 0), std::max<LONG>(given.top, 0),
                   std::min<LONG>(given.left + given.width, client.right),
                   std::min<LONG>(given.top + given.height, client.bottom)};
        if (shown.right > shown.left && shown.bottom > shown.top) {
            POINT origin{shown.left, shown.top};
            ClientToScreen(Hwnd(), &origin);
            picture =
                VideoRect{origin.x, origin.y, shown.right - shown.left, shown.bottom - shown.top};
        }
    }
    subtitles_.FollowPicture(picture, IsLoaded() ? Hwnd() : nullptr);
}

// The monitor list is read again on every entry. With a single monitor the kept choice is forced
// to 1.
void Form1::EnterFullScreen() {
    Load();
    PlayerState& state = links_.state;
    VideoState& video = state.video;
    links_.screens.LoadVirtualScreen();
    const std::vector<Monitor>& monitors = links_.screens.Monitors();
    if (GetSystemMetrics(SM_CMONITORS) == 1) video.FullScreenMonitor = 1;
    // Only a windowed place is recorded, so returning to a window restores where it was before
    // full screen.
    if (!video.FullScreen) {
        RECT window;
        GetWindowRect(Hwnd(), &window);
        RecordVideoWindowPlace(video, {window.left, window.top}, ui::KeptPlaceScale());
    }
    imageShown_ = false;
    // A width of 0 or 1 counts as no picture: the entry is treated as sound only and the window
    // hides.
    if (state.media.VideoWidth <= 1) {
        state.media.AudioOnly = true;
        HidePicture();
        return;
    }
    // Numbers run from 1; if several monitors claim to be the main one, the last of them wins.
    int primary = 1;
    for (size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].IsMainMonitor) primary = static_cast<int>(i) + 1;
    const MonitorChoice choice = ChooseFullScreenMonitor(
        video.FullScreenMonitor, static_cast<int>(monitors.size()), primary);
    if (choice.fellBack)
        TraceEvent("full screen monitor missing", std::to_string(video.FullScreenMonitor) + " of " +
                                                      std::to_string(monitors.size()) +
                                                      ": monitor " + std::to_string(choice.number));
    // With an empty monitor list the primary screen's size from the system metrics is used, at
    // origin (0, 0).
    fullScreenRect_ =
        monitors.empty()
            ? VideoRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}
            : RectOf(monitors[static_cast<size_t>(choice.number - 1)].bounds);
    const VideoRect& m = fullScreenRect_;
    SetWindowPos(Hwnd(), HWND_TOP, m.left, m.top, m.width, m.height, SWP_SHOWWINDOW);
    RaiseOverlays();
    InvalidateRect(Hwnd(), nullptr, TRUE);
    // PlaceVideo overwrites these when it places; when it finds no ratio it leaves them, and the
    // monitor's size then stands as the fitted size for zoom steps.
    layout_.VideoRectWidth = m.width;
    layout_.VideoRectHeight = m.height;
    links_.events.LetPendingEventsRun();
    // FullScreen is set before PlaceVideo so that the margin becomes 0, and AudioOnly is cleared,
    // since PlaceVideo places nothing for sound only.
    video.FullScreen = true;
    state.media.AudioOnly = false;
    PlaceVideo();
    links_.frame.Minimise();
    TraceEvent("full screen", std::to_string(choice.number) + " " + Describe(m));
}

// width and height are used only where no windowed size has been kept yet, that is while the kept
// size is 0.
void Form1::ShowWindowed(int width, int height) {
    Load();
    PlayerState& state = links_.state;
    VideoState& video = state.video;
    HideFullScreenOverlays();
    if (state.media.VideoWidth <= 1) {
        state.media.AudioOnly = true;
        HidePicture();
        return;
    }
    imageShown_ = true;
    if (video.VideoWindowWidth == 0) video.VideoWindowWidth = width;
    if (video.VideoWindowHeight == 0) video.VideoWindowHeight = height;
    const VideoRect place{ScreenPixelsOfKeptTwips(video.VideoWindowLeft, ui::KeptPlaceScale()),
                          ScreenPixelsOfKeptTwips(video.VideoWindowTop, ui::KeptPlaceScale()),
                          video.VideoWindowWidth, video.VideoWindowHeight};
    // Borderless: the window's size is its client size.
    SetWindowPos(Hwnd(), nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Hwnd(), nullptr, TRUE);
    // FullScreen is cleared before PlaceVideo so that the windowed margin of 25 pixels applies.
    video.FullScreen = false;
    state.media.AudioOnly = false;
    PlaceVideo();
    links_.frame.Restore();
    links_.layers.SetWindowLayer(2);
    ShowNoActivate();
    PlaceSubtitles();
    // The cursor timer acts only in full screen, so a cursor hidden there would otherwise stay
    // hidden.
    EnsureCursorShown(video);
    TraceEvent("windowed", Describe(place));
}

// CursorX and CursorY keep the pointer in screen pixels, while ZoomStep takes client pixels, hence
// ScreenToClient afterwards. Nothing is given when the step's rectangle is the one the engine
// already has.
void Form1::ZoomChanged() {
    PlayerState& state = links_.state;
    if (!IsLoaded() || state.media.AudioOnly) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    state.video.CursorX = cursor.x;
    state.video.CursorY = cursor.y;
    ScreenToClient(Hwnd(), &cursor);
    RECT client;
    GetClientRect(Hwnd(), &client);
    const auto placed = ZoomStepToGive(layout_, state.media, state.video, client.right,
                                       client.bottom, {cursor.x, cursor.y});
    if (!placed) return;
    links_.placePicture(*placed);
    TraceEvent("video zoomed", Describe(*placed));
    PlaceSubtitles();
}

void Form1::ShowFullScreenPlaylist() {
    // The bar's top comes from its place, visible or not. Example: screen {0, 0, 1920, 1080} with
    // a 60-pixel bar gives 1020; a 300-pixel list then lies at top 720 and is 1280 wide.
    const int barTop = ControlBarPlace(fullScreenRect_, controlBar_.Height()).top;
    fullScreenPlaylist_.ShowEntries(
        links_.entryTitles(), links_.state.playlist.CurrentIndex,
        FullScreenPlaylistPlace(fullScreenRect_, barTop, fullScreenPlaylist_.Height()), Hwnd());
    TraceEvent("full-screen playlist", "shown");
}

// Hiding and its trace line happen only when the list is actually showing.
void Form1::HideFullScreenPlaylist() {
    if (!fullScreenPlaylist_.IsVisible()) return;
    fullScreenPlaylist_.Hide();
    TraceEvent("full-screen playlist", "hidden");
}

// The overlays stay above the full-screen picture when it comes to the
// top, the subtitles right above the picture, under the other overlays.
void Form1::RaiseOverlays() {
    // The overlays are lifted in this order: playlist, control bar, volume indicator. Subtitles
    // are placed last, directly above the picture window, so they stay under the others.
    for (ui::Form* overlay :
         {static_cast<ui::Form*>(&fullScreenPlaylist_), static_cast<ui::Form*>(&controlBar_),
          static_cast<ui::Form*>(&links_.volumeIndicator)}) {
        if (overlay->IsVisible()) LiftAboveThePicture(overlay->Hwnd());
    }
    if (subtitles_.IsVisible()) PlaceDirectlyAbove(subtitles_.Hwnd(), Hwnd());
}

void Form1::HideFullScreenOverlays() {
    if (controlBar_.IsVisible()) {
        controlBar_.Hide();
        TraceEvent("control bar", "hidden");
    }
    HideFullScreenPlaylist();
    links_.volumeIndicator.Hide();
}

// Does nothing when the entry has no duration, when the window is not full screen, or when the bar
// is already in the wanted state. Showing the bar hides the playlist window's list, hiding it
// closes the full-screen playlist, and the volume indicator is laid out again because its height
// depends on the bar.
void Form1::ShowControlBar(bool show) {
    const PlayerState& state = links_.state;
    if (state.media.Duration == 0 || !state.video.FullScreen) return;
    const bool shown = controlBar_.IsVisible();
    if (show == shown) return;
    const int barHeight = controlBar_.Height();
    if (show) {
        controlBar_.ShowAt(ControlBarPlace(fullScreenRect_, barHeight), Hwnd());
        links_.playlistWindow.HideList();
    } else {
        controlBar_.Hide();
        HideFullScreenPlaylist();
    }
    links_.volumeIndicator.SetLayout(VolumeLayout(show));
    TraceEvent("control bar", show ? "shown " +
                                         Describe(ControlBarPlace(fullScreenRect_, barHeight)) +
                                         " " + std::to_string(controlBar_.TransportLeft())
                                   : std::string("hidden"));
}

void Form1::CursorTick() {
    PlayerState& state = links_.state;
    POINT cursor{};
    GetCursorPos(&cursor);
    const CursorTickInput input{.wheelGesture = state.transport.WheelAccum != 0,
                                .fullScreen = static_cast<bool>(state.video.FullScreen),
                                .audioOnly = static_cast<bool>(state.media.AudioOnly),
                                .menuOpen = static_cast<bool>(state.ui.MenuOpen),
                                .cursor = {cursor.x, cursor.y},
                                .monitor = fullScreenRect_,
                                .barVisible = controlBar_.IsVisible()};
    // lastCursor_ carries the position between ticks; the pure decision updates it only when the
    // cursor has moved.
    const CursorTickResult result = tivolane::CursorTick(input, lastCursor_);
    // The pointer is recorded only when a full-screen picture is showing, the same case in which
    // the decision can act.
    if (input.fullScreen && !input.audioOnly) {
        state.video.CursorX = cursor.x;
        state.video.CursorY = cursor.y;
    }
    // The bar is changed before the cursor, and a hide request only lowers the counter when the
    // cursor is still shown.
    if (result.bar != BarChange::None) ShowControlBar(result.bar == BarChange::Show);
    if (result.cursor == CursorChange::Show) EnsureCursorShown(state.video);
    if (result.cursor == CursorChange::Hide) EnsureCursorHidden(state.video);
}

void Form1::ShowVolumeIndicator(int level) {
    const PlayerState& state = links_.state;
    // Under automatic volume no level is shown, and nothing is shown outside full screen.
    if (!state.video.FullScreen || state.volume.AutoVolume) return;
    links_.volumeIndicator.ShowLevel(level, VolumeLayout(controlBar_.IsVisible()), Hwnd());
}

VolumeIndicatorLayout Form1::VolumeLayout(bool barShown) const {
    // The indicator is 1605 twips wide, converted to screen pixels here.
    return VolumeIndicatorPlace(fullScreenRect_, barShown, controlBar_.Height(),
                                ui::TwipsToPixelsX(1605), links_.volumeIndicator.Scale());
}

POINT Form1::CursorInClient() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Hwnd(), &cursor);
    return cursor;
}

// Windowed, a left press in the right or bottom band resizes the window,
// anywhere else it moves it.
void Form1::LeftDown() {
    PlayerState& state = links_.state;
    if (state.video.FullScreen) return;
    const POINT at = CursorInClient();
    RECT window;
    GetWindowRect(Hwnd(), &window);
    resizeMode_ = ResizeModeAt(at.x, at.y, window.right - window.left, window.bottom - window.top);
    if (resizeMode_ == kMoveWindow) {
        POINT screen{};
        GetCursorPos(&screen);
        state.ui.MenuCursor = {screen.x, screen.y};
        dragOffset_ = {screen.x - window.left, screen.y - window.top};
    }
    dragging_ = true;
    SetCapture(Hwnd());
}

void Form1::MouseMoved() {
    VideoState& video = links_.state.video;
    if (video.FullScreen) return;
    const POINT at = CursorInClient();
    RECT window;
    GetWindowRect(Hwnd(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The pointer shape follows the bands only while no resize is running, so it keeps its resize
    // shape during a drag.
    if (resizeMode_ == kMoveWindow) {
        edgePointer_ = EdgePointerAt(at.x, at.y, width, height);
        ShowEdgePointer();
    }
    // GetKeyState is negative while the button is down; a release that was never seen here ends
    // the drag at the next move.
    if (!dragging_ || GetKeyState(VK_LBUTTON) >= 0) return;
    if (resizeMode_ == kMoveWindow) {
        POINT screen{};
        GetCursorPos(&screen);
        SetWindowPos(Hwnd(), HWND_TOP, screen.x - dragOffset_.x, screen.y - dragOffset_.y, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        // The new size is the pointer's client position, at least 50 pixels: dragging the right
        // edge to x = 30 gives a width of 50.
        const VideoRect size = DraggedSize(resizeMode_, at.x, at.y, width, height);
        SetWindowPos(Hwnd(), nullptr, 0, 0, size.width, size.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client;
        GetClientRect(Hwnd(), &client);
        video.VideoWindowWidth = client.right;
        video.VideoWindowHeight = client.bottom;
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // The window rectangle is read again so the place recorded is the one after the move.
    GetWindowRect(Hwnd(), &window);
    RecordVideoWindowPlace(video, {window.left, window.top}, ui::KeptPlaceScale());
}

void Form1::ShowEdgePointer() const { SetCursor(LoadCursorW(nullptr, PointerShape(edgePointer_))); }

void Form1::LeftUp() {
    // Reset even when no drag ran, so the next move starts showing band pointers again.
    resizeMode_ = kMoveWindow;
    if (!dragging_) return;
    dragging_ = false;
    ReleaseCapture();
}

// On the picture in a window: full screen, with any zoom kept; on the
// full-screen window: back to the window.
void Form1::DoubleClick() {
    // LeftUp first ends the drag and capture begun by the first press of the pair. The video's own
    // size is used only where no windowed size has been kept.
    LeftUp();
    const PlayerState& state = links_.state;
    if (state.video.FullScreen)
        ShowWindowed(state.media.VideoWidth, state.media.VideoHeight);
    else
        EnterFullScreen();
}

void Form1::FilesDropped(std::vector<std::string> paths) {
    TraceEvent("files dropped", std::to_string(paths.size()));
    // A drop in the middle of an entry's start waits for its end.
    if (links_.entryStarting()) {
        waitingDrops_.push_back(std::move(paths));
        return;
    }
    MediaState& media = links_.state.media;
    // Subtitle names go to subtitleDropped, and names neither subtitles nor playable are skipped.
    // Each playable path is opened in turn, with pending events run after each one.
    for (const std::string& path : paths) {
        if (IsSubtitleName(path)) {
            if (links_.subtitleDropped) links_.subtitleDropped(path);
            continue;
        }
        if (!IsPlayableName(path)) continue;  // lists and programs are not opened here
        media.OpenPath = path;
        media.OpenFileTitle = std::string(TitleOf(path));
        links_.playlist.OpenMediaPath(path);
        links_.events.LetPendingEventsRun();
    }
}

void Form1::OpenWaitingDrops() {
    // Held drops are opened oldest first. The loop stops when the window unloads or when an opened
    // path starts another entry, because FilesDropped would then only queue the rest again.
    while (IsLoaded() && !waitingDrops_.empty() && !links_.entryStarting()) {
        std::vector<std::string> paths = std::move(waitingDrops_.front());
        waitingDrops_.erase(waitingDrops_.begin());
        FilesDropped(std::move(paths));
    }
}

void Form1::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client;
    GetClientRect(Hwnd(), &client);
    // The idle picture is drawn only in a window, since EnterFullScreen clears imageShown_, and
    // only once it has loaded. It is stretched over the whole client area.
    if (imageShown_ && idle_.width > 0) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = idle_.width;
        // A negative height marks rows stored top to bottom, as 32-bit pixels without palette.
        info.bmiHeader.biHeight = -idle_.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, idle_.width, idle_.height,
                      idle_.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    } else {
        FillRect(dc, &client, BackgroundBrush());
    }
    EndPaint(Hwnd(), &paint);
}

// Returning true means handled, with *result as the reply; returning false passes the message on
// to the default handling.
bool Form1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    PlayerState& state = links_.state;
    *result = 0;
    switch (message) {
        case WM_ACTIVATE:
            // Raised after the activation is over, when nothing lifts the
            // picture again.
            if (LOWORD(wParam) != WA_INACTIVE && state.video.FullScreen)
                PostMessageW(Hwnd(), kRaiseOverlaysMessage, 0, 0);
            return false;
        case kRaiseOverlaysMessage:
            if (state.video.FullScreen) RaiseOverlays();
            return true;
        case WM_PAINT:
            Paint();
            return true;
        case WM_ERASEBKGND:
            *result = 1;  // the paint covers the whole window
            return true;
        case WM_MOVE:
            PlaceSubtitles();
            return false;
        // No erase is needed because Paint fills the whole client area.
        case WM_SIZE:
            PlaceVideo();
            InvalidateRect(Hwnd(), nullptr, FALSE);
            return true;
        case WM_LBUTTONDOWN: {
            state.ui.MenuOpen = false;
            if (state.video.FullScreen) RaiseOverlays();
            // The engine's picture hands its presses on one by one: a second
            // press soon and near enough is the double-click.
            POINT at{};
            GetCursorPos(&at);
            // A press counts as second when it falls within the system's double-click time and
            // within half the double-click box on each axis of the previous one.
            const bool second =
                GetMessageTime() - static_cast<LONG>(lastLeftDownTime_) <=
                    static_cast<LONG>(GetDoubleClickTime()) &&
                std::abs(at.x - lastLeftDown_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                std::abs(at.y - lastLeftDown_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
            lastLeftDownTime_ = static_cast<DWORD>(GetMessageTime());
            lastLeftDown_ = at;
            if (second) {
                // Moving the stored point far away keeps a third press from pairing with the
                // second.
                lastLeftDown_ = {-100000, -100000};
                DoubleClick();
            } else {
                LeftDown();
            }
            return true;
        }
        case WM_LBUTTONDBLCLK:
            state.ui.MenuOpen = false;
            lastLeftDown_ = {-100000, -100000};
            DoubleClick();
            return true;
        // Right and middle presses only mark the menu as closed and are otherwise swallowed.
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            state.ui.MenuOpen = false;
            return true;
        case WM_SETCURSOR:
            // The system asks for the pointer at every move, the picture's
            // too, and here also during a drag: the window's own, or the
            // class's arrow would come back over the bands.
            if (state.video.FullScreen || LOWORD(lParam) != HTCLIENT) return false;
            ShowEdgePointer();
            *result = TRUE;
            return true;
        case WM_MOUSEMOVE:
            MouseMoved();
            return true;
        case WM_LBUTTONUP:
            LeftUp();
            return true;
        case WM_RBUTTONUP:
            // The cursor is made visible so it shows over the context menu even if the cursor
            // timer had hidden it.
            links_.commands.Run(kCommandContextMenu);
            EnsureCursorShown(state.video);
            return true;
        default:
            return false;
    }
}

}  // namespace tivolane
