/*
 * Builds and runs the options window. On load it sizes the window, makes fonts, picture controls
 * and Win32 child controls, then shows ticks from PlayerState and paints the texts. Clicks go to
 * handlers that change state through option_toggles and links_, then redraw the ticks from the
 * values returned. A key is chosen in steps: pressing a label pauses play and greys the others,
 * releasing it starts KeyCapture and a 500 ms timer, and KeyTick stores the code it polls. Exit
 * saves settings, drops any key being chosen and hides the window.
 */
#include "player/options/options_window_win.h"

#include <shlwapi.h>

#include "common/bitmap_resource_win.h"
#include "common/window_shape_win.h"
#include "player/core/trace.h"
#include "player/options/alarm_fields.h"
#include "player/options/mixer.h"
#include "player/options/option_toggles.h"
#include "player/ui/font_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The design, in pixels (the window is 6240 x 4200 twips).
constexpr int kWidth = 416;
constexpr int kHeight = 280;
constexpr COLORREF kGround = 0x00B4B0B0;  // behind the check boxes, as the panel's metal
constexpr COLORREF kTextColour = 0x00202020;

struct Place {
    int x;
    int y;
};
// By Tick: PicPecran, PicArretPc, PicAutoVol, PictReveil.
constexpr Place kTicks[] = {{23, 28}, {23, 44}, {56, 98}, {23, 248}};
// Tool-tip indexes in Tick order; 0 means no tip, and ApplyTexts skips it, so the alarm box has
// none.
constexpr int kTickTips[] = {33, 35, 34, 0};
// Painted captions: where, and which label text (0: the fixed text).
struct Caption {
    Place at;
    int label;
    const wchar_t* fixed;
};
// Each entry is painted at `at`, using the fixed text when there is one and text table label
// `label` otherwise.
constexpr Caption kCaptions[] = {
    {{40, 8}, 0, L"Options"}, {{43, 26}, 16, nullptr},  {{43, 42}, 18, nullptr},
    {{72, 96}, 17, nullptr},  {{256, 44}, 85, nullptr}, {{43, 247}, 105, nullptr},
    {{137, 246}, 0, L"H"},    {{170, 246}, 0, L"M"},    {{203, 246}, 0, L"s"},
};
constexpr Place kDevices{48, 116};
constexpr int kDevicesWidth = 136;
constexpr Place kMixer{192, 120};
constexpr Place kJpg{72, 168};
constexpr Place kBmp{128, 168};
// The index is the language number ChooseLanguage stores: 0 for French, 1 for English.
constexpr Place kFlags[] = {{176, 208}, {152, 208}};  // French, English
constexpr const wchar_t* kFlagPictures[] = {L"LANGUEFR", L"LANGUEEN"};
constexpr Place kAlarmFields[] = {{112, 243}, {145, 243}, {178, 243}};
constexpr int kKeyLabelsX = 248;
constexpr Place kExit{384, 16};
// Child control ids, for their notifications.
constexpr int kDevicesId = 100;
constexpr int kJpgId = 101;
constexpr int kBmpId = 102;
// The alarm fields use ids 110 to 112, which OnMessage checks as a range.
constexpr int kAlarmFieldId = 110;  // + the field's index

// Reads at most 15 characters; the alarm fields hold at most two.
std::wstring WindowText(HWND window) {
    wchar_t text[16] = {};
    GetWindowTextW(window, text, 16);
    return text;
}

// Only a left release inside the control counts, so pressing and then dragging off it cancels the
// click.
bool LeftReleasedInside(const ui::Surface& surface, int button, int x, int y) {
    return button == 1 && x >= 0 && y >= 0 && x < surface.Width() && y < surface.Height();
}

}  // namespace

// 15 twips per design pixel: 416 x 15 = 6240 and 280 x 15 = 4200.
Form5::Form5(OptionsLinks links, DisplayScale scale)
    : Form(ui::FormDesign{.caption = L"Options",
                          .widthTwips = kWidth * 15,
                          .heightTwips = kHeight * 15,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .centred = true,
                          .background = kGround}),
      links_(std::move(links)),
      scale_(scale),
      capture_(links_.keys) {}

// Unloads while the members still exist, so the teardown in OnUnload still finds them.
Form5::~Form5() { Unload(); }

// The surface is sized to the bitmap before Show draws it. The caller owns the control it gets
// back.
std::unique_ptr<ui::PictureControl> Form5::Picture(const wchar_t* name, int x, int y) const {
    auto control = std::make_unique<ui::PictureControl>(Hwnd(), true, scale_);
    const PixelBlock picture = LoadBitmapResource(name);
    control->surface.Resize(picture.width, picture.height);
    control->window.Place(x, y);
    control->Show(picture);
    return control;
}

// A child's menu argument is its control id, which WM_COMMAND reports back to OnMessage. The
// position and size are converted from design pixels by scale_.
HWND Form5::Child(const wchar_t* windowClass, DWORD style, int x, int y, int width, int height,
                  int id, HFONT font) const {
    HWND child = CreateWindowExW(
        0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, scale_.ToScreen(x), scale_.ToScreen(y),
        scale_.ToScreen(width), scale_.ToScreen(height), Hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // TRUE redraws the control in the new font at once.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return child;
}

// The order matters. Tips and fonts must exist before the controls that use them, ShowStateTicks
// needs jpg_ and bmp_, and ApplyTexts refers to every control.
void Form5::OnLoad() {
    SetWindowPos(Hwnd(), nullptr, 0, 0, scale_.ToScreen(kWidth), scale_.ToScreen(kHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tips_ = std::make_unique<ui::ToolTips>(Hwnd());
    // Made for the scale the controls are laid out at.
    const int dpi = scale_.Dpi();
    controlFont_ = ui::CreatePointFont(L"Arial", 8.25, false, ANTIALIASED_QUALITY, false, dpi);
    fieldFont_ = ui::CreatePointFont(L"Arial", 8.25, true, ANTIALIASED_QUALITY, false, dpi);
    LoadPictures();
    LoadFields();
    // KeyTick runs every 500 ms, but only once ReleaseKeyLabel has enabled the timer.
    timer1_ = std::make_unique<ui::WindowTimer>(
        *this, 500, [this] { KeyTick(); }, false);
    ShowStateTicks();
    ApplyTexts();
    // Under every control, which the system put under it as they came.
    SetWindowPos(background_->window.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form5::LoadPictures() {
    const PixelBlock picture = LoadBitmapResource(L"OPTIONSFOND");
    background_ = std::make_unique<ui::PictureControl>(Hwnd(), true, scale_);
    background_->surface.Resize(picture.width, picture.height);
    // Both the key colour and the window shape read the picture, so an empty picture skips them.
    if (picture.width > 0) background_->surface.SetKeyColour(picture.At(0, 0));
    background_->window.Place(0, 0);
    // A press on the background drags the window. A move over it clears the label highlight, so
    // the pointer leaving a label for the background un-highlights it.
    background_->window.onMouseDown = [this](int, int, int) { MoveWithPointer(); };
    background_->window.onMouseMove = [this](int, int, int) {
        if (keyLabels_) keyLabels_->Highlight(-1);
    };
    if (picture.width > 0) ApplyWindowShape(Hwnd(), picture, scale_);
    for (int tick = 0; tick < kTickCount; ++tick) {
        auto& control = ticks_[static_cast<size_t>(tick)];
        control = Picture(L"CASE0", kTicks[tick].x, kTicks[tick].y);
        // The automatic volume box acts on onClick; the other boxes act on a left release inside
        // them.
        if (tick == kAutoVolumeTick) {
            control->window.onClick = [this] { ClickTick(kAutoVolumeTick); };
            continue;
        }
        control->window.onMouseUp = [this, tick](int button, int x, int y) {
            if (LeftReleasedInside(ticks_[static_cast<size_t>(tick)]->surface, button, x, y))
                ClickTick(tick);
        };
    }
    mixer_ = Picture(L"OPTIONSMIXER", kMixer.x, kMixer.y);
    mixer_->window.onClick = [this] { StartMixer(); };
    exit_ = Picture(L"OPTIONSEXIT", kExit.x, kExit.y);
    exit_->window.onMouseUp = [this](int button, int x, int y) {
        // Run once the button's own handling is over: a quit inside the exit
        // unloads the button too.
        if (LeftReleasedInside(exit_->surface, button, x, y))
            links_.events.Post([this] {
                // Nothing happens if a close request has already hidden the window.
                if (IsVisible()) Exit();
            });
    };
    for (int language = 0; language < 2; ++language) {
        auto& flag = flags_[static_cast<size_t>(language)];
        flag = Picture(kFlagPictures[language], kFlags[language].x, kFlags[language].y);
        flag->window.onClick = [this, language] { ChooseLanguage(language); };
    }
    keyLabels_ = std::make_unique<KeyLabels>(Hwnd(), kKeyLabelsX, scale_);
    keyLabels_->onPress = [this](int slot) { PressKeyLabel(slot); };
    keyLabels_->onRelease = [this](int slot) { ReleaseKeyLabel(slot); };
    // The label under the pointer is highlighted and the others go white.
    keyLabels_->onPointer = [this](int slot) { keyLabels_->Highlight(slot); };
}

void Form5::LoadFields() {
    HFONT font = controlFont_.Get();
    // The height of 120 includes the dropped-down list.
    devices_.Reset(Child(L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, kDevices.x,
                         kDevices.y, kDevicesWidth, 120, kDevicesId, font));
    jpg_.Reset(
        Child(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, kJpg.x, kJpg.y, 50, 17, kJpgId, font));
    bmp_.Reset(
        Child(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, kBmp.x, kBmp.y, 50, 17, kBmpId, font));
    SetWindowTextW(jpg_.Get(), L"JPG");
    SetWindowTextW(bmp_.Get(), L"BMP");
    // The stored alarm time is split into the three field texts.
    const std::array<std::string, 3> texts = AlarmFieldsOf(links_.state.alarm.AlarmTime);
    for (int field = 0; field < 3; ++field) {
        auto& edit = alarmFields_[static_cast<size_t>(field)];
        const Place at = kAlarmFields[field];
        edit.Reset(Child(L"EDIT", ES_CENTER | WS_BORDER | WS_TABSTOP, at.x, at.y, 24, 20,
                         kAlarmFieldId + field, fieldFont_.Get()));
        // Each field takes at most two characters.
        SendMessageW(edit.Get(), EM_LIMITTEXT, 2, 0);
        SetWindowTextW(edit.Get(), ui::Widen(texts[static_cast<size_t>(field)]).c_str());
    }
    // Set only now: the SetWindowTextW calls above send EN_CHANGE, which OnMessage ignores until
    // this flag is set. That keeps AlarmTime from being rebuilt from half-filled fields.
    fieldsReady_ = true;
}

void Form5::OnUnload() {
    // The timer goes first so KeyTick cannot run on labels being destroyed. fieldsReady_ is
    // cleared before the edits go, so their last notifications are ignored.
    timer1_.reset();
    tips_.reset();
    fieldsReady_ = false;
    for (auto& field : alarmFields_) field.Reset();
    devices_.Reset();
    jpg_.Reset();
    bmp_.Reset();
    keyLabels_.reset();
    for (auto& flag : flags_) flag.reset();
    exit_.reset();
    mixer_.reset();
    for (auto& tick : ticks_) tick.reset();
    background_.reset();
    // No key is left being chosen for the next load.
    captureSlot_ = -1;
}

bool Form5::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    switch (message) {
        // Static and check-box controls are drawn on the panel ground colour, in the dark text
        // colour.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, kGround);
            SetTextColor(dc, kTextColour);
            *result = reinterpret_cast<LRESULT>(BackgroundBrush());
            return true;
        }
        case WM_COMMAND:
            break;
        default:
            // Messages not handled here get the default handling.
            return false;
    }
    // For WM_COMMAND, the low word is the control id and the high word is the notification code.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kDevicesId && code == CBN_SELCHANGE) ChooseDevice();
    if ((id == kJpgId || id == kBmpId) && code == BN_CLICKED) ClickFormat(id == kJpgId);
    if (id >= kAlarmFieldId && id < kAlarmFieldId + 3 && fieldsReady_) {
        if (code == EN_CHANGE) AlarmFieldChanged(id - kAlarmFieldId);
        if (code == EN_KILLFOCUS) AlarmFieldLeft(id - kAlarmFieldId);
    }
    *result = 0;
    return true;
}

void Form5::ShowOptions() {
    Load();
    // If loading failed there is nothing to show.
    if (!IsLoaded()) return;
    // The state may have changed while the window was hidden.
    ShowStateTicks();
    Show();
    // A display without a window manager raises only a window that reaches
    // the very top: the window goes there for a moment, then the main
    // window is put back above it.
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, kFlags);
    SetWindowPos(Hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
    // Exit sets the layer back to 2.
    links_.layers.SetWindowLayer(5);
    TraceEvent("options shown");
}

void Form5::ShowTicks(bool alarm, bool autoVolume, bool shutdown) {
    ShowTick(kAlarmTick, alarm);
    ShowTick(kAutoVolumeTick, autoVolume);
    ShowTick(kShutdownTick, shutdown);
}

void Form5::ShowTick(int tick, bool on) {
    // Before load or after unload there is no control, so calls from outside do nothing.
    if (!ticks_[static_cast<size_t>(tick)]) return;
    ticks_[static_cast<size_t>(tick)]->Show(LoadBitmapResource(on ? L"CASE1" : L"CASE0"));
}

void Form5::ShowStateTicks() {
    const PlayerState& state = links_.state;
    ShowTick(kFullScreenTick, static_cast<bool>(state.video.StartFullScreen));
    ShowTicks(static_cast<bool>(state.alarm.AlarmOn), static_cast<bool>(state.volume.AutoVolume),
              static_cast<bool>(state.playlist.ShutdownAtEnd));
    const bool jpeg = static_cast<bool>(state.options.CaptureJpeg);
    // The two format boxes are always set opposite each other.
    SendMessageW(jpg_.Get(), BM_SETCHECK, jpeg ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(bmp_.Get(), BM_SETCHECK, jpeg ? BST_UNCHECKED : BST_CHECKED, 0);
}

void Form5::ShowDevices(const InputDeviceList& devices) {
    if (!devices_) return;
    // The list is rebuilt from nothing; a negative selection leaves no item chosen.
    SendMessageW(devices_.Get(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : devices.items)
        SendMessageW(devices_.Get(), CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(ui::Widen(item).c_str()));
    if (devices.selected >= 0) SendMessageW(devices_.Get(), CB_SETCURSEL, devices.selected, 0);
    ShowDevicesTitle();
}

// The box is titled over its choice, also when it offers nothing: the
// titles come after the list, as at start.
void Form5::ShowDevicesTitle() {
    SetWindowTextW(devices_.Get(), ui::Widen(links_.texts.Label(26)).c_str());
}

void Form5::PaintBackground() {
    const PixelBlock picture = LoadBitmapResource(L"OPTIONSFOND");
    // The bitmap is drawn again first, wiping the old captions, so a language change leaves no old
    // text underneath.
    ui::Surface& surface = background_->surface;
    surface.ShowBlock(picture);
    for (const Caption& caption : kCaptions) {
        const std::wstring text =
            caption.fixed ? caption.fixed : ui::Widen(links_.texts.Label(caption.label));
        surface.PrintText(caption.at.x, caption.at.y, text, kTextColour);
    }
    background_->window.Present();
}

void Form5::ApplyTexts() {
    if (!IsLoaded()) return;
    const TextTables& texts = links_.texts;
    PaintBackground();
    auto tip = [&](HWND window, int index) { tips_->SetText(window, ui::Widen(texts.Tip(index))); };
    tip(exit_->window.Hwnd(), 22);
    tip(mixer_->window.Hwnd(), 23);
    tip(devices_.Get(), 26);
    // Its edit part is a window of its own, which the pointer is over there.
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof(combo);
    if (GetComboBoxInfo(devices_.Get(), &combo)) tip(combo.hwndItem, 26);
    for (int tick = 0; tick < kTickCount; ++tick)
        if (kTickTips[tick]) tip(ticks_[static_cast<size_t>(tick)]->window.Hwnd(), kTickTips[tick]);
    for (auto& flag : flags_) tip(flag->window.Hwnd(), 51);
    for (int slot = 0; slot < kKeySlotCount; ++slot) {
        tip(keyLabels_->Window(slot), kKeySlots[static_cast<size_t>(slot)].tip);
        // Each key label gets its tip and its caption in the current language.
        keyLabels_->SetCaption(slot, KeyCaption(slot, texts));
    }
    ShowDevicesTitle();
    // Clears the highlight after the captions change.
    keyLabels_->Highlight(-1);
}

void Form5::ClickTick(int tick) {
    PlayerState& state = links_.state;
    switch (tick) {
        case kFullScreenTick:
            ShowTick(tick, ToggleStartFullScreen(state));
            break;
        case kAutoVolumeTick:
            // The command switches the automatic volume; the tick then shows the state the command
            // left.
            links_.commands.Run(kCommandAutoVolume);
            ShowTick(tick, static_cast<bool>(state.volume.AutoVolume));
            break;
        case kShutdownTick: {
            const ShutdownAnswer answer = ToggleShutdownAtEnd(
                state, links_.texts, [this](const std::string& message, const std::string& title) {
                    return links_.dialogs.AskYesNo(message, title);
                });
            // A declined question redraws nothing and leaves no trace.
            if (!answer.changed) return;
            ShowTick(kShutdownTick, answer.shutdown);
            ShowTick(kAlarmTick, answer.alarm);
            // The loop is cleared only when shutdown turns on, so the playlist window is told only
            // then.
            if (answer.shutdown && links_.loopCleared) links_.loopCleared();
            break;
        }
        case kAlarmTick:
            ShowTick(kAlarmTick, ToggleAlarm(state));
            // Turning the alarm on may have cleared shutdown.
            ShowTick(kShutdownTick, static_cast<bool>(state.playlist.ShutdownAtEnd));
            break;
    }
    TraceEvent("options ticks",
               "fullscreen=" + std::to_string(state.video.StartFullScreen.Number()) +
                   " shutdown=" + std::to_string(state.playlist.ShutdownAtEnd.Number()) +
                   " autovol=" + std::to_string(state.volume.AutoVolume.Number()) +
                   " alarm=" + std::to_string(state.alarm.AlarmOn.Number()) +
                   " loop=" + std::to_string(state.playlist.LoopPlaylist.Number()));
}

void Form5::ClickFormat(bool jpgBox) {
    HWND clicked = jpgBox ? jpg_.Get() : bmp_.Get();
    // An auto check box has already flipped its own tick before BN_CLICKED, so this reads the tick
    // after the click. Example: clicking a ticked JPG gives false, so JPEG goes off and BMP is
    // ticked.
    const bool tickedNow = SendMessageW(clicked, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const bool jpeg = ChooseScreenshotFormat(links_.state.options, jpgBox, tickedNow);
    SendMessageW(jpg_.Get(), BM_SETCHECK, jpeg ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(bmp_.Get(), BM_SETCHECK, jpeg ? BST_UNCHECKED : BST_CHECKED, 0);
}

void Form5::ChooseDevice() {
    const auto chosen = static_cast<int>(SendMessageW(devices_.Get(), CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives a negative value when nothing is chosen; the stored device then stays as
    // it was.
    if (chosen < 0) return;
    links_.state.options.InputDevice = chosen;
    if (links_.deviceChosen) links_.deviceChosen();
}

void Form5::StartMixer() {
    if (links_.showVideoWindowed) links_.showVideoWindowed();
    const std::string command = MixerCommand(
        links_.state.ui.SystemDir,
        [](const std::string& path) { return PathFileExistsW(ui::Widen(path).c_str()) != FALSE; });
    // CreateProcessW may write into the command line, so it gets a writable buffer.
    std::wstring line = ui::Widen(command);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process) != FALSE;
    // The player does not wait for it.
    if (started) {
        // The handles are closed at once; a failure is only traced.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    TraceEvent("mixer", (started ? "started " : "failed ") + command);
}

void Form5::ChooseLanguage(int language) {
    links_.state.options.Language = language;
    TraceEvent("language", std::to_string(language));
    // The callback brings back the texts in the new language.
    if (links_.languageChosen) links_.languageChosen();
    keyLabels_->Highlight(-1);
}

void Form5::AlarmFieldChanged(int field) {
    HWND edit = alarmFields_[static_cast<size_t>(field)].Get();
    const std::string text = ui::Narrow(WindowText(edit));
    // The first EN_CHANGE puts the corrected text in. The one that follows finds nothing to
    // correct and goes on to the time.
    const std::string checked = CheckedAlarmField(field, text);
    // Setting the text comes back here with the corrected text.
    if (checked != text) {
        SetWindowTextW(edit, ui::Widen(checked).c_str());
        return;
    }
    std::array<std::string, 3> fields;
    for (int i = 0; i < 3; ++i)
        fields[static_cast<size_t>(i)] =
            ui::Narrow(WindowText(alarmFields_[static_cast<size_t>(i)].Get()));
    // The alarm time is stored only when all three fields make a valid time; otherwise the old
    // time stays.
    if (const std::optional<TimeOfDay> time = AlarmTimeOf(fields))
        links_.state.alarm.AlarmTime = *time;
}

void Form5::AlarmFieldLeft(int field) {
    HWND edit = alarmFields_[static_cast<size_t>(field)].Get();
    const std::string text = ui::Narrow(WindowText(edit));
    // Setting the normalised text raises EN_CHANGE, which then updates the time.
    const std::string left = LeftAlarmField(text);
    if (left != text) SetWindowTextW(edit, ui::Widen(left).c_str());
}

void Form5::PressKeyLabel(int slot) {
    PlayerState& state = links_.state;
    // The main window's timer stops and an active medium is paused at its position while a key is
    // chosen.
    links_.setMainTick(false);
    if (state.media.MediaActive) {
        links_.transport.PauseAt(state.media.Position);
        state.transport.Paused = true;
    }
    keyLabels_->SetChoosing(slot, true);
    captureSlot_ = slot;
    // The other labels are greyed and ignore the pointer until KeyTick or Exit enables them again.
    keyLabels_->SetEnabled(false, slot);
    links_.events.LetPendingEventsRun();
}

void Form5::ReleaseKeyLabel(int slot) {
    // Only the release of the label that was pressed starts listening.
    if (slot != captureSlot_) return;
    capture_.Listen();
    timer1_->SetEnabled(true);
}

void Form5::KeyTick() {
    // With no key being chosen the timer stops itself.
    if (captureSlot_ < 0) {
        timer1_->SetEnabled(false);
        return;
    }
    const std::optional<int> code = capture_.Poll();
    // The timer keeps polling until a key or button arrives.
    if (!code) return;
    timer1_->SetEnabled(false);
    const int slot = captureSlot_;
    captureSlot_ = -1;
    const KeySlot& key = kKeySlots[static_cast<size_t>(slot)];
    links_.state.options.KeyCaptured = *code;
    // Each slot names its own option field through a member pointer; the code also goes to
    // KeyCaptured.
    links_.state.options.*key.field = *code;
    keyLabels_->SetChoosing(slot, false);
    keyLabels_->SetEnabled(true);
    keyLabels_->SetCaption(slot,
                           links_.texts.Label(key.prefixLabel) + KeyName(*code, links_.texts));
    TraceEvent("key assigned", std::string(key.setting) + " " + std::to_string(*code));
    links_.events.LetPendingEventsRun();
}

void Form5::Exit() {
    // Settings are saved first. The pending events that run next may quit, and a quit unloads this
    // window.
    links_.settings.SaveSettings();
    links_.events.LetPendingEventsRun();
    // A quit that ran meanwhile (a close request, the end of the session)
    // has unloaded this window: nothing of it is left to close.
    if (links_.state.transport.Quitting) return;
    timer1_->SetEnabled(false);
    // A key being chosen is given up.
    if (captureSlot_ >= 0) {
        keyLabels_->SetChoosing(captureSlot_, false);
        keyLabels_->SetEnabled(true);
        captureSlot_ = -1;
    }
    links_.layers.SetWindowLayer(2);
    // The main window's timer is turned back on, as PressKeyLabel stopped it.
    links_.setMainTick(true);
    Hide();
}

void Form5::OnCloseRequest() {
    // A window that is already hidden is not exited twice.
    if (IsVisible()) Exit();
}

void Form5::MoveWithPointer() {
    ReleaseCapture();
    // Releasing the capture and then faking a press on the caption lets the system's own drag move
    // the window.
    SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace tivolane
