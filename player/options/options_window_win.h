// Form5 ("Options"): the options window. Borderless, painted and cut to the
// shape of its built-in picture, centred on the screen when it is loaded
// (hidden, at start); closing only hides it. Its boxes switch full screen at
// start, the shutdown at the end of the playlist, the automatic volume and
// the alarm; it offers the sound inputs, the mixer, the screenshot format,
// the two languages, the alarm time, and the seven control keys, each
// chosen by clicking its label and pressing a key or a mouse button. The
// exit button saves every option and hands the desktop back to the main
// window. It is dragged by its background and its title. It draws at a
// display scale: laid out in the design's pixels, its pictures, shape and
// controls show at the scale, with fonts made for it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/display_scale.h"
#include "common/screen_dpi_win.h"
#include "player/core/commands.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"
#include "player/options/key_capture.h"
#include "player/options/key_labels_win.h"
#include "player/language/texts.h"
#include "player/sound/input_devices.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/tool_tips_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

// What the options window works with; the player's owner hands them over.
struct OptionsLinks {
    PlayerState& state;
    const TextTables& texts;
    CommandRunner& commands;      // the automatic volume
    TransportControl& transport;  // the medium paused while a key is chosen
    KeyState& keys;
    SettingsSaver& settings;
    WindowLayers& layers;
    Dialogs& dialogs;
    PendingEvents& events;
    std::function<void(bool enabled)> setMainTick;  // the main window's Timer2
    std::function<void()> languageChosen;           // the texts of every window again
    std::function<void()> loopCleared;              // the playlist window's Loop box cleared
    std::function<void()> deviceChosen;             // capture asked to start
    std::function<void()> showVideoWindowed;        // before the mixer starts
};

class Form5 final : public ui::Form, public OptionsWindow {
  public:
    explicit Form5(OptionsLinks links, DisplayScale scale = ui::ScreenScale());
    ~Form5() override;

    // OptionsWindow
    void ShowOptions() override;
    void ShowTicks(bool alarm, bool autoVolume, bool shutdown) override;

    // The sound inputs offered.
    void ShowDevices(const InputDeviceList& devices);
    // Captions and tool tips from the text tables as they are now.
    void ApplyTexts();

  protected:
    void OnLoad() override;
    void OnUnload() override;
    // A close request (Alt+F4, the system) leaves as the exit button does.
    void OnCloseRequest() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    enum Tick { kFullScreenTick, kShutdownTick, kAutoVolumeTick, kAlarmTick, kTickCount };

    std::unique_ptr<ui::PictureControl> Picture(const wchar_t* name, int x, int y) const;
    // A child control at (x, y) and w x h in design pixels.
    HWND Child(const wchar_t* windowClass, DWORD style, int x, int y, int width, int height, int id,
               HFONT font) const;
    void LoadPictures();
    void LoadFields();
    void PaintBackground();
    void ShowTick(int tick, bool on);
    void ShowStateTicks();
    void ClickTick(int tick);
    void ClickFormat(bool jpgBox);
    void ChooseDevice();
    void ShowDevicesTitle();
    void StartMixer();
    void ChooseLanguage(int language);
    void AlarmFieldChanged(int field);
    void AlarmFieldLeft(int field);
    void PressKeyLabel(int slot);
    void ReleaseKeyLabel(int slot);
    void KeyTick();
    void Exit();
    void MoveWithPointer();

    OptionsLinks links_;
    DisplayScale scale_;  // every picture's, control's and font's
    KeyCapture capture_;
    int captureSlot_ = -1;
    bool fieldsReady_ = false;  // the alarm fields exist and hold their first texts
    std::unique_ptr<ui::PictureControl> background_;
    std::array<std::unique_ptr<ui::PictureControl>, kTickCount> ticks_;
    std::unique_ptr<ui::PictureControl> mixer_;
    std::unique_ptr<ui::PictureControl> exit_;
    std::array<std::unique_ptr<ui::PictureControl>, 2> flags_;
    std::unique_ptr<KeyLabels> keyLabels_;
    ui::UniqueWindow devices_;
    ui::UniqueWindow jpg_;
    ui::UniqueWindow bmp_;
    std::array<ui::UniqueWindow, 3> alarmFields_;
    ui::UniqueFont fieldFont_;
    ui::UniqueFont controlFont_;
    std::unique_ptr<ui::ToolTips> tips_;
    std::unique_ptr<ui::WindowTimer> timer1_;
};

}  // namespace tivolane
