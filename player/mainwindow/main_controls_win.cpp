/*
 * Builds the main window's controls on Win32 as picture windows, each a scaled surface with its
 * own child window: the background, ten buttons, the progress bar and the volume gauge. Their
 * mouse events are routed to the public callbacks. ApplySkin sizes, places and repaints every
 * picture from the skin record, and SetScale rescales every surface before reapplying the skin and
 * the window shape. Minimise, full screen and close track hover themselves by capturing the
 * pointer. The other buttons rely on the thread mouse hook, which reads HoverButton (set by any
 * button's mouse move) and HoverMarks.
 */
#include "player/mainwindow/main_controls_win.h"

#include <algorithm>

#include "player/mainwindow/main_controls.h"
#include "player/mainwindow/skin_win.h"
#include "common/window_shape_win.h"
#include "player/language/texts.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// Tips of the buttons, by index (pause has none).
constexpr std::array<int, kMainButtonCount> kButtonTips = {9, 10, 12, 11, 0, 13, 7, 1, 2, 3};
constexpr int kProgressTip = 8;
constexpr int kGaugeTip = 4;

// The buttons that follow the pointer themselves: minimise, full screen, close.
bool TracksItself(int index) { return index >= 7; }

}  // namespace

// Every picture is a child of the form, and the tooltips belong to the form's window.
MainControls::MainControls(ui::Form& form, PlayerState& state)
    : form_(form), state_(state), scale_(ui::ScreenScale()), tips_(form.Hwnd()) {
    background_ = std::make_unique<Picture>(form.Hwnd(), true, scale_);
    for (int i = 0; i < kMainButtonCount; ++i) {
        auto& button = buttons_[static_cast<size_t>(i)];
        button = std::make_unique<Picture>(form.Hwnd(), true, scale_);
        // A left press draws the button pressed (state 2) at once; the command comes only through
        // onClick.
        button->window.onMouseDown = [this, i](int pressed, int, int) {
            if (pressed == 1) DrawButtonState(i, 2);
        };
        button->window.onMouseMove = [this, i](int, int x, int y) { ButtonMouseMove(i, x, y); };
        button->window.onClick = [this, i] {
            if (onButtonClick) onButtonClick(i);
        };
    }
    progress_ = std::make_unique<Picture>(form.Hwnd(), true, scale_);
    progress_->window.SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    progress_->window.onMouseDown = [this](int button, int x, int) {
        if (onProgressDown) onProgressDown(button, x);
    };
    progress_->window.onMouseMove = [this](int buttons, int x, int) {
        if (onProgressMove) onProgressMove(buttons, x);
    };
    progress_->window.onMouseUp = [this](int button, int x, int) {
        if (onProgressUp) onProgressUp(button, x);
    };
    gauge_ = std::make_unique<Picture>(form.Hwnd(), true, scale_);
    // The gauge's height is read at each event, so it follows the size ApplySkin gave it.
    auto gaugeLevel = [this](GaugeEvent event, int y) {
        if (onGaugeLevel) onGaugeLevel(GaugePointerLevel(event, y, gauge_->surface.Height()));
    };
    gauge_->window.onMouseDown = [gaugeLevel](int, int, int y) {
        gaugeLevel(GaugeEvent::Press, y);
    };
    // Moves count only while the left button is held.
    gauge_->window.onMouseMove = [gaugeLevel](int buttons, int, int y) {
        if (buttons & 1) gaugeLevel(GaugeEvent::MoveOrRelease, y);
    };
    // A release is held to 0..128 like a move, since it may land outside the gauge.
    gauge_->window.onMouseUp = [gaugeLevel](int, int, int y) {
        gaugeLevel(GaugeEvent::MoveOrRelease, y);
    };
    gauge_->window.onClick = [this] {
        if (onGaugeClick) onGaugeClick();
    };
    gauge_->window.onDoubleClick = [this] {
        if (onGaugeDoubleClick) onGaugeDoubleClick();
    };
    background_->window.onMouseDown = [this](int button, int x, int y) {
        if (onBackgroundMouseDown) onBackgroundMouseDown(button, x, y);
    };
    // The progress cursor and the gauge marker come from the program's resources, not from the
    // skin, and are loaded once.
    progressCursor_ = LoadBitmapResource(L"CURSEURV");
    gaugeMarker_ = LoadBitmapResource(L"CURSEUR0");
    AcceptDrops(background_->window.Hwnd());
}

MainControls::~MainControls() = default;

void MainControls::Paint(Picture& picture, const PixelBlock& block) { picture.Show(block); }

void MainControls::ApplySkin() {
    const SkinRecord& skin = state_.ui.Skin;
    auto place = [](Picture& picture, const SkinElement& element) {
        picture.surface.Resize(element.Width, element.Height);
        picture.window.Place(element.Left, element.Top);
    };
    const SkinElement& back = skin[kSkinBackground];
    background_->surface.Resize(back.Width, back.Height);
    // The background image's top-left pixel becomes the surface's key colour.
    background_->surface.SetKeyColour(back.Image0.At(0, 0));
    background_->window.Place(0, 0);
    Paint(*background_, back.Image0);
    // The background goes to the bottom of the z-order, so the buttons and bars stay above it.
    SetWindowPos(background_->window.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The form takes the background's size in screen pixels, so the display scale also changes the
    // window's size.
    SetWindowPos(form_.Hwnd(), nullptr, 0, 0, background_->surface.ScreenWidth(),
                 background_->surface.ScreenHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < kMainButtonCount; ++i) {
        place(*buttons_[static_cast<size_t>(i)], skin[i]);
        DrawButtonState(i, 0);
    }
    // Play and pause share one place, the play button's.
    buttons_[kSkinPause]->window.Place(skin[kSkinPlay].Left, skin[kSkinPlay].Top);
    place(*progress_, skin[kSkinProgress]);
    // This resets the bar to the skin's empty picture.
    ClearProgress();
    place(*gauge_, skin[kSkinVolume]);
    // This copy is the block that DrawVolumeGauge redraws in place.
    gaugePicture_ = skin[kSkinVolume].Image1;
    Paint(*gauge_, gaugePicture_);
}

void MainControls::ShapeWindow() {
    // The window's shape follows the background image at the current scale.
    ApplyWindowShape(form_.Hwnd(), state_.ui.Skin[kSkinBackground].Image0, scale_);
}

void MainControls::InstallHoverHook() {
    hook_ = std::make_unique<ui::ThreadMouseHook>(
        [this](HWND target, UINT message) { HookMouseMessage(target, message); });
}

void MainControls::SetScale(DisplayScale scale) {
    scale_ = scale;
    for (Picture* picture : {background_.get(), progress_.get(), gauge_.get()}) {
        picture->surface.SetScale(scale);
    }
    for (const auto& button : buttons_) button->surface.SetScale(scale);
    // The skin is applied after every surface is rescaled, so the sizes and the window's size are
    // worked out at the new scale.
    ApplySkin();
    ShapeWindow();
}

HWND MainControls::ButtonWindow(int index) const {
    if (index < 0 || index >= kMainButtonCount) return nullptr;
    return buttons_[static_cast<size_t>(index)]->window.Hwnd();
}

HWND MainControls::ProgressWindow() const { return progress_->window.Hwnd(); }

HWND MainControls::GaugeWindow() const { return gauge_->window.Hwnd(); }

void MainControls::DrawButtonState(int index, int buttonState) {
    if (index < 0 || index >= kMainButtonCount) return;
    // When there is no image for the state, an empty block is painted.
    const PixelBlock* image = ButtonStateImage(state_.ui.Skin, index, buttonState);
    Paint(*buttons_[static_cast<size_t>(index)], image ? *image : PixelBlock{});
}

void MainControls::ResetButtons() {
    for (int i = 0; i < kMainButtonCount; ++i) DrawButtonState(i, 0);
    // Play and pause share one place, so the one raised to the top is the one seen.
    if (state_.transport.Paused) {
        ShowPlayButton();
    } else {
        ShowPauseButton();
    }
}

void MainControls::ShowPauseButton() {
    SetWindowPos(ButtonWindow(kSkinPause), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MainControls::ShowPlayButton() {
    SetWindowPos(ButtonWindow(kSkinPlay), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MainControls::ButtonMouseMove(int index, int x, int y) {
    state_.ui.HoverButton = static_cast<int16_t>(index);
    // The other buttons are redrawn by the hook.
    if (!TracksItself(index)) return;
    // These buttons keep the pointer while it is over them, so they see it leave.
    HWND window = ButtonWindow(index);
    const ui::Surface& surface = buttons_[static_cast<size_t>(index)]->surface;
    // Outside the surface, the button is drawn normal and the capture is released. Inside, it is
    // drawn in hover state 1 and takes the capture, so the move that leaves it still arrives here.
    if (x < 0 || y < 0 || x > surface.Width() || y > surface.Height()) {
        DrawButtonState(index, 0);
        if (GetCapture() == window) ReleaseCapture();
    } else {
        DrawButtonState(index, 1);
        if (GetCapture() != window) SetCapture(window);
    }
}

void MainControls::HookMouseMessage(HWND target, UINT message) {
    if (message != WM_MOUSEMOVE) return;
    // An out-of-range HoverButton gives a null window, and HoverMarks returns no state for it.
    const int hover = state_.ui.HoverButton;
    // The move counts as over the hover button only when the hook's target is that button's
    // window; a move onto any other window draws it normal once.
    const auto drawn = hoverMarks_.MouseMove(hover, target == ButtonWindow(hover));
    if (drawn) DrawButtonState(hover, *drawn);
}

void MainControls::DrawVolumeGauge(double level) {
    const SkinElement& element = state_.ui.Skin[kSkinVolume];
    // Image1 is the empty picture and Image0 the filled one; the progress bar uses the same order.
    tivolane::DrawVolumeGauge(gaugePicture_, {element.Image1, element.Image0, gaugeMarker_}, level,
                              state_);
    Paint(*gauge_, gaugePicture_);
}

bool MainControls::DrawProgress(double seconds) {
    const SkinElement& element = state_.ui.Skin[kSkinProgress];
    // With no positive duration, neither drawing nor painting happens.
    if (!(state_.media.Duration > 0)) return false;
    const bool emptied = DrawProgressBar(
        progressBar_, {element.Image1, element.Image0, progressCursor_}, seconds, state_);
    Paint(*progress_, progressBar_);
    return emptied;
}

void MainControls::ClearProgress() {
    progressBar_ = state_.ui.Skin[kSkinProgress].Image1;
    Paint(*progress_, progressBar_);
}

void MainControls::SetToolTips(const TextTables& texts) {
    for (int i = 0; i < kMainButtonCount; ++i) {
        const int tip = kButtonTips[static_cast<size_t>(i)];
        // A tip number of 0 leaves the button without a tip; this is the pause button.
        if (tip) tips_.SetText(ButtonWindow(i), ui::Widen(texts.Tip(tip)));
    }
    tips_.SetText(ProgressWindow(), ui::Widen(texts.Tip(kProgressTip)));
    tips_.SetText(GaugeWindow(), ui::Widen(texts.Tip(kGaugeTip)));
}

void MainControls::SetProgressTip(const std::wstring& text) {
    tips_.SetText(ProgressWindow(), text);
}

void MainControls::AcceptDrops(HWND window) {
    // Each drop target is kept in drops_ so it lives as long as the controls; dropped paths go to
    // onFilesDropped.
    drops_.push_back(
        std::make_unique<ui::FileDropTarget>(window, [this](std::vector<std::string> paths) {
            if (onFilesDropped) onFilesDropped(std::move(paths));
        }));
}

}  // namespace tivolane
