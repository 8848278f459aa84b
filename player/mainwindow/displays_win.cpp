#include "player/mainwindow/displays_win.h"

#include <algorithm>

#include "player/playback/time_format.h"
#include "player/ui/text_win.h"

namespace tivolane {

// The portable drawing's view of a GDI surface and the window that shows it.
// The first drawing after a present starts a new picture: the texts of the
// last one go (at a display scale they are kept apart from the pixels).
class MainDisplays::SurfaceBuffer : public DisplayBuffer {
  public:
    SurfaceBuffer(ui::Surface& surface, ui::SurfaceWindow& window)
        : surface_(surface), window_(window) {}

    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    void Fill(Colour colour) override {
        StartPicture();
        uint32_t* bits = surface_.Bits();
        if (bits) std::fill(bits, bits + PixelCount(), PixelOf(colour));
    }
    void Paint(const PixelBlock& source, int sourceX, int sourceY, int width, int height, int x,
               int y) override {
        StartPicture();
        CopyPixels(source, sourceX, sourceY, width, height, surface_.Bits(), Width(), Height(), x,
                   y);
    }
    int TextWidth(std::string_view text) override { return surface_.TextWidth(ui::Widen(text)); }
    void PrintText(int x, int y, std::string_view text, Colour colour) override {
        StartPicture();
        // A skin colour 0x00BBGGRR is a COLORREF as it stands.
        surface_.PrintText(x, y, ui::Widen(text), colour & 0x00FFFFFF);
    }
    void Present() override {
        window_.Present();
        presented_ = true;
    }
    // At a display scale the texts are not in the pixels: no picture to keep.
    PixelBlock Read() const override {
        const uint32_t* bits = surface_.Bits();
        if (!bits || !surface_.Scale().IsOne()) return {};
        return PixelBlock{Width(), Height(), std::vector<uint32_t>(bits, bits + PixelCount())};
    }

  private:
    void StartPicture() {
        if (!presented_) return;
        surface_.ClearTexts();
        presented_ = false;
    }
    size_t PixelCount() const { return static_cast<size_t>(Width()) * Height(); }

    ui::Surface& surface_;
    ui::SurfaceWindow& window_;
    bool presented_ = false;
};

namespace {

TimeOfDay TimeOfDayNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return TimeOfDay::FromParts(now.wHour, now.wMinute, now.wSecond);
}

}  // namespace

MainDisplays::MainDisplays(ui::Form& form, PlayerState& state, const TextTables& texts,
                           TimeTextFormat& timeFormat)
    : state_(state),
      texts_(texts),
      timeFormat_(timeFormat),
      timeSurface_(kTimeDisplayPlace.width, kTimeDisplayPlace.height, ui::ScreenScale()),
      titleSurface_(kTitlePlace.width, kTitlePlace.height, ui::ScreenScale()),
      timeWindow_(form.Hwnd(), kTimeDisplayPlace.left, kTimeDisplayPlace.top, timeSurface_, true),
      titleWindow_(form.Hwnd(), kTitlePlace.left, kTitlePlace.top, titleSurface_, false),
      timeBuffer_(std::make_unique<SurfaceBuffer>(timeSurface_, timeWindow_)),
      titleBuffer_(std::make_unique<SurfaceBuffer>(titleSurface_, titleWindow_)),
      timeDisplay_(*timeBuffer_, look_,
                   [this] {
                       if (onWakeUp) onWakeUp();
                   }),
      titleDisplay_(*titleBuffer_, look_),
      timer4_(form, kTitleTimerStartMs, [this] { ScrollTick(); }) {
    look_.backColour = form.BackgroundColour();
    timeDisplay_.SetPlace(kTimeDisplayPlace);
    PlaceTitle(kTitlePlace);
    timeBuffer_->Fill(look_.backColour);
    titleWindow_.onMouseMove = [this](int, int x, int y) { TitleMouseMove(x, y); };
    for (ui::SurfaceWindow* window : {&timeWindow_, &titleWindow_}) {
        window->onMouseDown = [this](int button, int x, int y) {
            if (onMouseDown) onMouseDown(button, x, y);
        };
    }
}

MainDisplays::~MainDisplays() = default;

void MainDisplays::DrawTitle() { titleDisplay_.Draw(state_); }

void MainDisplays::DrawTimeDisplay(const std::string& text) {
    if (onTimeText) onTimeText(text);
    const TimeOfDay now = TimeOfDayNow();
    // The clock's text is written once a second, not at each of its 40 drawings.
    if (clockOf_ != now) {
        clockText_ = timeFormat_.Format(now);
        clockOf_ = now;
    }
    timeDisplay_.Draw(text, state_, now, clockText_);
}

void MainDisplays::ScrollTick() {
    if (!titleDisplay_.Tick(state_, texts_.Label(3))) return;
    // With no file the clock still runs: this tick keeps the time display current.
    if (!state_.media.MediaActive) DrawTimeDisplay(FormatTime(0));
}

void MainDisplays::TitleMouseMove(int x, int y) {
    // Faster scrolling while the pointer is over the title; the capture
    // tells when it has left.
    const bool inside = !PointerOutside(x, y, titleSurface_.Width(), titleSurface_.Height());
    if (inside) {
        if (GetCapture() != titleWindow_.Hwnd()) SetCapture(titleWindow_.Hwnd());
    } else if (GetCapture() == titleWindow_.Hwnd()) {
        ReleaseCapture();
    }
    const unsigned interval = TitleTimerInterval(inside);
    if (timer4_.Interval() != interval) timer4_.SetInterval(interval);
}

void MainDisplays::SetColours(const TimeColours& time, const TitleColours& title) {
    look_.timeColours = time;
    look_.titleColours = title;
    timeDisplay_.Invalidate();
}

void MainDisplays::SetFormPicture(PixelBlock picture) {
    look_.formPicture = std::move(picture);
    timeDisplay_.Invalidate();
}

void MainDisplays::SetPictures(DisplayPictures pictures) {
    look_.pictures = std::move(pictures);
    timeDisplay_.Invalidate();
}

void MainDisplays::SetScale(DisplayScale scale) {
    timeSurface_.SetScale(scale);
    titleSurface_.SetScale(scale);
    PlaceTimeDisplay(timePlace_);
    PlaceTitle(titlePlace_);
    timeDisplay_.Invalidate();
}

void MainDisplays::PlaceTimeDisplay(const DisplayPlace& place) {
    timePlace_ = place;
    timeSurface_.Resize(place.width, place.height);
    timeWindow_.Place(place.left, place.top);
    timeDisplay_.SetPlace(place);
}

void MainDisplays::PlaceTitle(const DisplayPlace& place) {
    titlePlace_ = place;
    titleSurface_.Resize(place.width, place.height);
    titleWindow_.Place(place.left, place.top);
    titleDisplay_.SetPlace(place);
    state_.ui.DefilWidth = titleSurface_.Width();
    state_.ui.DefilHeight = titleSurface_.Height();
}

}  // namespace tivolane
