/*
 * Shows the splash form, building its labels, progress picture and timer on load and dropping them
 * on unload. Each timer tick asks SplashProgress what to do: fill the bar further, set a new
 * window opacity, or close. Every way of closing (the timer's end, a label click, a key press)
 * goes through Close, which posts WM_CLOSE rather than closing inline.
 */
#include "player/startup/splash_win.h"

#include "common/layered_window_win.h"
#include "player/core/trace.h"
#include "player/startup/version.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// COLORREF values, laid out as 0x00BBGGRR.
constexpr COLORREF kBackground = 0x00404040;
constexpr COLORREF kBarColour = 0x00FFC0C0;
constexpr COLORREF kWhite = 0x00FFFFFF;

}  // namespace

FrmSplash::FrmSplash()
    : Form(ui::FormDesign{.caption = L"",
                          .widthTwips = 6945,
                          .heightTwips = 4500,
                          .border = ui::Border::Single,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .centred = true,
                          .background = kBackground}) {}

void FrmSplash::OnLoad() {
    // Resets the clock, so a splash loaded again starts with an empty bar at full opacity.
    progress_ = SplashProgress();
    lblProductName_[0] =
        std::make_unique<ui::Label>(*this, ui::LabelDesign{.leftTwips = 480,
                                                           .topTwips = 1200,
                                                           .widthTwips = 6000,
                                                           .heightTwips = 1100,
                                                           .text = L"Tivolane",
                                                           .fontPoints = 48,
                                                           .bold = true,
                                                           .colour = kWhite,
                                                           .align = ui::Align::Centre});
    lblProductName_[1] = std::make_unique<ui::Label>(*this, ui::LabelDesign{.leftTwips = 240,
                                                                            .topTwips = 3600,
                                                                            .widthTwips = 2400,
                                                                            .heightTwips = 255,
                                                                            .text = L"Tivolane",
                                                                            .fontPoints = 8.25,
                                                                            .colour = 0x00C0C0C0});
    lblVersion_ =
        std::make_unique<ui::Label>(*this, ui::LabelDesign{.leftTwips = 3600,
                                                           .topTwips = 3480,
                                                           .widthTwips = 3120,
                                                           .heightTwips = 375,
                                                           .text = ui::Widen(VersionText()),
                                                           .fontPoints = 14.25,
                                                           .colour = kWhite,
                                                           .align = ui::Align::Right});
    for (auto& label : lblProductName_) label->onClick = [this] { Close(); };
    lblVersion_->onClick = [this] { Close(); };
    pictureProg_ =
        std::make_unique<ui::PictureBox>(*this, ui::PictureBoxDesign{.leftTwips = 0,
                                                                     .topTwips = 3960,
                                                                     .widthTwips = 6975,
                                                                     .heightTwips = 135,
                                                                     .background = kBackground});
    // The bar's scale runs 0..kLimit across, so barEnd equal to the counter fills one fortieth per
    // tick: tick 20 fills half.
    pictureProg_->SetScale(0, 0, SplashProgress::kLimit, 10);
    timer1_ =
        std::make_unique<ui::WindowTimer>(*this, SplashProgress::kIntervalMs, [this] { Tick(); });
    TraceEvent("splash shown");
}

void FrmSplash::OnUnload() {
    // The timer goes first, so no tick can reach the picture box after it is freed.
    timer1_.reset();
    pictureProg_.reset();
    lblVersion_.reset();
    for (auto& label : lblProductName_) label.reset();
    // When the timer closes the splash this logs 92: alpha goes below 0 on the 52nd fade tick,
    // after the 40 fill ticks.
    TraceEvent("splash closed", std::to_string(progress_.Counter()) + " ticks");
}

void FrmSplash::Tick() {
    const SplashProgress::Step step = progress_.Tick();
    if (step.close) {
        // Disabling the timer first stops further ticks while the posted close is pending.
        timer1_->SetEnabled(false);
        Close();
        return;
    }
    // The opacity is only set once the fade has begun; until then the window keeps its original
    // look.
    if (step.opacity) ui::SetWindowTransparency(Hwnd(), true, false, *step.opacity, kWhite);
    // Fills 8 of the 10 scale units in height, from the left edge to barEnd.
    pictureProg_->FillBox(0, 0, step.barEnd, 8, kBarColour);
}

void FrmSplash::Close() {
    // Closing comes from the splash's own timer and label handlers: the unload
    // runs as the next message, once those handlers have returned.
    if (IsLoaded()) PostMessageW(Hwnd(), WM_CLOSE, 0, 0);
}

bool FrmSplash::OnMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
    // Any key, system keys included, closes the splash; returning true marks the message handled
    // with result 0.
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        Close();
        *result = 0;
        return true;
    }
    return false;
}

}  // namespace tivolane
