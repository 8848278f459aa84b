// The skinned controls of the main window on Win32: the background picture
// (PictureSkin, under everything, covering the window), the ten buttons
// (PictBtn), the progress bar (Progress) and the volume gauge (PicVolume),
// each a child window showing a raw picture at the screen's display scale
// (places, sizes and pointer positions in the skin's pixels), plus their tool tips, the
// thread mouse hook that draws the buttons' hover state, and the file drops.
// The controls are placed and painted from the skin in the player state;
// what a click or a drag does is reported through the callbacks, except the
// drawing of button states, bar and gauge, which happens here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/mainwindow/main_buttons.h"
#include "player/core/player_state.h"
#include "player/language/texts.h"
#include "player/ui/file_drop_win.h"
#include "player/ui/form_win.h"
#include "player/ui/mouse_hook_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/tool_tips_win.h"

namespace tivolane {

class MainControls {
  public:
    // `form` must be loaded; the controls live as long as this object.
    MainControls(ui::Form& form, PlayerState& state);
    ~MainControls();
    MainControls(const MainControls&) = delete;
    MainControls& operator=(const MainControls&) = delete;

    // Places, sizes and paints every control from the skin (buttons in their
    // normal image), puts pause on play's place and sizes the window to the
    // background.
    void ApplySkin();
    // Cuts the window's shape from the background.
    void ShapeWindow();
    // Every control at another display scale: placed, sized, painted and
    // the window shaped again (the gauge and the bar show their empty images).
    void SetScale(DisplayScale scale);
    DisplayScale Scale() const { return scale_; }
    // Installs the hover tracking (the thread mouse hook).
    void InstallHoverHook();

    void DrawButtonState(int index, int buttonState);
    // All ten buttons normal; play or pause in front by Paused.
    void ResetButtons();
    void ShowPauseButton();
    void ShowPlayButton();
    void DrawVolumeGauge(double level);
    // true when the bar went back and was emptied.
    bool DrawProgress(double seconds);
    // The bar shows its empty image.
    void ClearProgress();
    // Tool tips from the Tips table.
    void SetToolTips(const TextTables& texts);
    // Files dropped on `window` (a display of the main window) are reported too.
    void AcceptDrops(HWND window);

    HWND ButtonWindow(int index) const;
    HWND ProgressWindow() const;
    HWND GaugeWindow() const;

    // What the controls report.
    std::function<void(int index)> onButtonClick;
    // A press on the background (1 left, 2 right), in client pixels.
    std::function<void(int button, int x, int y)> onBackgroundMouseDown;
    std::function<void(std::vector<std::string>)> onFilesDropped;
    // Pointer events of the progress bar, in the bar's pixels.
    std::function<void(int button, int x)> onProgressDown;
    std::function<void(int buttons, int x)> onProgressMove;
    std::function<void(int button, int x)> onProgressUp;
    // The gauge: a level chosen (GaugePointerLevel), a click, a double-click.
    std::function<void(double level)> onGaugeLevel;
    std::function<void()> onGaugeClick;
    std::function<void()> onGaugeDoubleClick;

    void SetProgressTip(const std::wstring& text);

  private:
    using Picture = ui::PictureControl;

    void ButtonMouseMove(int index, int x, int y);
    void HookMouseMessage(HWND target, UINT message);
    void Paint(Picture& picture, const PixelBlock& block);

    ui::Form& form_;
    PlayerState& state_;
    DisplayScale scale_;  // every control's
    std::unique_ptr<Picture> background_;
    std::array<std::unique_ptr<Picture>, kMainButtonCount> buttons_;
    std::unique_ptr<Picture> progress_;
    std::unique_ptr<Picture> gauge_;
    PixelBlock progressBar_;     // what Progress shows
    PixelBlock gaugePicture_;    // what PicVolume shows
    PixelBlock progressCursor_;  // PictCurseurVertical
    PixelBlock gaugeMarker_;     // PictCurseur(0)
    HoverMarks hoverMarks_;
    std::unique_ptr<ui::ThreadMouseHook> hook_;
    ui::ToolTips tips_;
    std::vector<std::unique_ptr<ui::FileDropTarget>> drops_;
};

}  // namespace tivolane
