#include "player/video/subtitle_overlay_win.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/window_shape_win.h"
#include "player/ui/text_win.h"
#include "player/video/subtitle_outline.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

// Black is outside the shape (see window_shape.h: the colour of the top-left
// pixel, which the text never reaches); a letter drawn in it is moved to the
// nearest colour that stays.
constexpr COLORREF kOutside = RGB(0, 0, 0);
constexpr COLORREF kOutline = RGB(0x10, 0x10, 0x10);

// The picture's size is taken as settled once it has not changed for this
// long: a zoom changes it at every tick, a resize at every mouse move.
constexpr UINT_PTR kSettledTimer = 1;
constexpr UINT kSettledMs = 150;

COLORREF ColourOf(uint32_t rgb) {
    const COLORREF colour = RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    return colour == kOutside ? RGB(1, 1, 1) : colour;
}

}  // namespace

// Not smoothed: a letter's pixels keep exactly its colour, so the shape
// takes whole letters.
HFONT SubtitleOverlay::Fonts::For(const SubtitleSpan& span) {
    const size_t style = (span.italic ? 1 : 0) | (span.bold ? 2 : 0) | (span.underline ? 4 : 0);
    ui::UniqueFont& font = fonts_[style];
    if (!font)
        font.Reset(CreateFontW(-height_, 0, 0, 0, span.bold ? FW_BOLD : FW_SEMIBOLD, span.italic,
                               span.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, L"Arial"));
    return font.Get();
}

SubtitleOverlay::SubtitleOverlay(std::function<void()> onShown)
    : Form(ui::FormDesign{.caption = L"Sous-titres",
                          .widthTwips = 1500,
                          .heightTwips = 300,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .background = kOutside}),
      onShown_(std::move(onShown)) {}

SubtitleOverlay::~SubtitleOverlay() = default;

void SubtitleOverlay::OnUnload() {
    surface_.reset();
    fonts_.reset();
}

void SubtitleOverlay::FollowPicture(const std::optional<VideoRect>& picture, HWND owner) {
    if (picture == picture_ && owner == owner_) return;
    const bool shown = picture && picture->width > 0 && picture->height > 0 && drawnFor_ &&
                       owner == owner_ && IsLoaded() && IsVisible();
    picture_ = picture;
    owner_ = owner;
    if (!shown) {
        Draw();
        return;
    }
    Place();
    // Drawing the letters, their outline and the window's shape again costs
    // milliseconds: done once the size stops changing.
    if (picture->width != drawnFor_->width || picture->height != drawnFor_->height)
        SetTimer(Hwnd(), kSettledTimer, kSettledMs, nullptr);
}

void SubtitleOverlay::Place() {
    // The box drawn is as wide as the picture it was drawn for, its bottom
    // at a fixed height above the picture's bottom.
    const int left = picture_->left + (picture_->width - box_.width) / 2;
    const int top =
        picture_->top + picture_->height - (drawnFor_->top + drawnFor_->height - box_.top);
    SetWindowPos(Hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SubtitleOverlay::ShowCues(const std::vector<const SubtitleCue*>& cues) {
    cues_.clear();
    for (const SubtitleCue* cue : cues)
        if (cue) cues_.push_back(*cue);
    Draw();
}

void SubtitleOverlay::HideCues() {
    cues_.clear();
    Draw();
}

void SubtitleOverlay::Draw() {
    drawnFor_.reset();
    if (IsLoaded()) KillTimer(Hwnd(), kSettledTimer);
    if (cues_.empty() || !picture_ || picture_->width <= 0 || picture_->height <= 0) {
        if (IsLoaded()) Hide();
        return;
    }
    Load();
    if (!IsLoaded()) return;
    if (!surface_) surface_ = std::make_unique<ui::Surface>(1, 1);
    const VideoRect& picture = *picture_;
    const int textHeight = SubtitleTextHeight(picture.height);
    const int outline = std::max(1, textHeight / 14);
    // Made once for a text height: making a font is slow under Wine.
    if (!fonts_ || fonts_->Height() != textHeight) fonts_.emplace(textHeight);
    Fonts& fonts = *fonts_;
    const auto measure = [&](const SubtitleSpan& style, std::string_view text) {
        HDC dc = surface_->Dc();
        const ui::SelectedObject font(dc, fonts.For(style));
        const std::wstring wide = ui::Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    std::vector<const SubtitleCue*> cues;
    for (const SubtitleCue& cue : cues_) cues.push_back(&cue);
    std::vector<SubtitleRow> rows =
        WrapSubtitleCues(cues, SubtitleRowWidth(picture.width) - 2 * outline, measure);
    const int rowHeight = textHeight * 6 / 5 + 2 * outline;
    KeepRowsWithin(rows, picture.height, rowHeight);
    const VideoRect box = SubtitleBox(picture, static_cast<int>(rows.size()), rowHeight);
    if (rows.empty()) {
        Hide();
        return;
    }
    // One blank row of pixels on top keeps the top-left pixel outside the shape.
    surface_->Resize(box.width, box.height + 1);
    HDC dc = surface_->Dc();
    SetBkMode(dc, TRANSPARENT);
    for (size_t r = 0; r < rows.size(); ++r) {
        const SubtitleRow& row = rows[r];
        const int left = (box.width - row.width) / 2;
        const int top = 1 + static_cast<int>(r) * rowHeight + outline;
        for (const SubtitlePiece& piece : row.pieces) {
            const ui::SelectedObject font(dc, fonts.For(piece.span));
            const std::wstring text = ui::Widen(piece.span.text);
            SetTextColor(dc, ColourOf(piece.span.colour));
            TextOutW(dc, left + piece.x, top, text.c_str(), static_cast<int>(text.size()));
        }
    }
    uint32_t* bits = surface_->Bits();
    if (!bits) return;
    const int width = surface_->Width(), height = surface_->Height();
    // The outline grown from the letters drawn once, not drawn letter by
    // letter at each of its offsets.
    AddSubtitleOutline(bits, width, height, outline, bits[0], PixelOf(kOutline));
    const PixelBlock drawn{width, height, std::vector<uint32_t>(bits, bits + width * height)};
    drawnFor_ = picture;
    box_ = {box.left, box.top - 1, width, height};
    const bool wasVisible = IsVisible();
    SetWindowLongPtrW(Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
    SetWindowPos(Hwnd(), nullptr, box.left, box.top - 1, width, height,
                 SWP_NOACTIVATE | SWP_NOZORDER);
    // Cut before it shows, so that the black around the letters never does.
    ApplyWindowShape(Hwnd(), drawn);
    InvalidateRect(Hwnd(), nullptr, FALSE);
    if (!wasVisible) {
        SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // Right above the picture, under the windows over it.
        if (owner_)
            PlaceDirectlyAbove(Hwnd(), owner_);
        else
            LiftAboveThePicture(Hwnd());
        if (onShown_) onShown_();
    }
}

bool SubtitleOverlay::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Hwnd(), &paint);
            if (surface_) surface_->Paint(dc);
            EndPaint(Hwnd(), &paint);
            *result = 0;
            return true;
        }
        case WM_ERASEBKGND:
            *result = 1;
            return true;
        case WM_TIMER:
            if (wParam != kSettledTimer) return Form::OnMessage(message, wParam, lParam, result);
            Draw();
            *result = 0;
            return true;
        case WM_NCHITTEST:
            // The picture below takes the mouse (its menu, its double-click).
            *result = HTTRANSPARENT;
            return true;
        case WM_MOUSEACTIVATE:
            *result = MA_NOACTIVATE;
            return true;
        default:
            return Form::OnMessage(message, wParam, lParam, result);
    }
}

}  // namespace tivolane
