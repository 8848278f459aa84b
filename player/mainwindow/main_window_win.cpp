#include "player/mainwindow/main_window_win.h"

#include <windowsx.h>

#include <algorithm>
#include <cwchar>

#include "common/screen_dpi_win.h"
#include "player/core/trace.h"
#include "player/mainwindow/main_buttons.h"
#include "player/mainwindow/main_controls.h"
#include "player/mainwindow/main_window_state.h"
#include "player/mainwindow/skin_win.h"
#include "player/language/key_names.h"
#include "player/playback/time_format.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The tray icon's notifications that the main window answers.
constexpr int kTrayDoubleClick = 515;  // left double-click
constexpr int kTrayRightUp = 517;      // right button released

// Built-in size of the skin picture, in pixels, until the skin sizes the window.
constexpr int kSkinWidth = 371;
constexpr int kSkinHeight = 102;

// TIVOLANE_LOAD_PAUSE_MS (at most a minute) stretches the main window's load,
// letting events run meanwhile, so that what happens during loading can be
// tried by hand or by a test. Unset, it costs nothing.
void PauseForLoadTesting() {
    wchar_t text[16] = {};
    if (GetEnvironmentVariableW(L"TIVOLANE_LOAD_PAUSE_MS", text, 16) == 0) return;
    const DWORD pause = std::min<DWORD>(wcstoul(text, nullptr, 10), 60000);
    const ULONGLONG end = GetTickCount64() + pause;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        ui::LetPendingEventsRun();
    }
}

DisplayPlace PlaceOf(const SkinElement& element) {
    return DisplayPlace{element.Left, element.Top, element.Width, element.Height};
}

}  // namespace

Form2::Form2(MainWindowLinks links)
    : Form(ui::FormDesign{.caption = L"Tivolane2010",
                          .widthTwips = kSkinWidth * 15,
                          .heightTwips = kSkinHeight * 15,
                          .border = ui::Border::None,
                          .background = 0x00606060}),
      links_(std::move(links)),
      menu_(GetModuleHandleW(nullptr), links_.events,
            [this](int command) { links_.commands.Run(command); }) {}

Form2::~Form2() = default;

void Form2::OnLoad() {
    PlayerState& state = links_.state;
    controls_ = std::make_unique<MainControls>(*this, state);
    displays_ = std::make_unique<MainDisplays>(*this, state, links_.texts, links_.timeFormat);
    displays_->onWakeUp = links_.wakeUp;
    displays_->onTimeText = [this](const std::string& text) {
        if (onTimeShown) onTimeShown(text);
    };
    sound_ = std::make_unique<SoundDisplays>(*this);
    WireControls();
    controls_->InstallHoverHook();
    const bool skinFile = LoadSkin();
    controls_->ApplySkin();
    ApplySkinToDisplays(skinFile);
    // Engine and display defaults; the first random draw of the run is not used.
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    ApplyStartDefaults(state, ui::Narrow(system));
    links_.random.Next();
    DrawVolumeGauge(state.volume.Volume);
    timer2_ = std::make_unique<ui::WindowTimer>(*this, 25, links_.tick);
    if (links_.cursorTick)
        timer3_ = std::make_unique<ui::WindowTimer>(*this, 250, links_.cursorTick);
    timer1_ = std::make_unique<ui::WindowTimer>(*this, 1000, links_.rampTick, false);
    timerSon_ = std::make_unique<ui::WindowTimer>(*this, 20, links_.soundTick, false);
    timerVolumeUp_ = std::make_unique<ui::WindowTimer>(*this, 100, links_.volumeUpTick, false);
    desktopWatch_ = std::make_unique<ui::DesktopWindowWatch>(
        // Posted: the quit unloads this window and its timers.
        *this,
        [this] { links_.events.Post([this] { CloseRequested("desktop window destroyed"); }); });
    // Centred across the screen, in its upper part, clear of the splash.
    RECT window;
    GetWindowRect(Hwnd(), &window);
    SetWindowPos(
        Hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - (window.right - window.left)) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->ShapeWindow();
    ui::LetPendingEventsRun();
    // A quit answered meanwhile (a close request, the end of the session)
    // has unloaded this window.
    if (state.transport.Quitting) return;
    // Settings, then the texts in the chosen language.
    LoadOptions(state, links_.settings, links_.folders, links_.timeFormat);
    TraceEvent("settings loaded", DescribeOptions(state));
    ShowAutoVolumeTick(static_cast<bool>(state.volume.AutoVolume));
    ui::LetPendingEventsRun();
    PauseForLoadTesting();
    if (state.transport.Quitting) return;
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    desktopWatch_->Check();
    ApplyLanguageTexts(links_.texts, state.options);
    TraceEvent("window loaded", "Form2");
    loadComplete_ = true;
    displays_->DrawTitle();
    DrawTimeDisplay(0);
    controls_->ResetButtons();
    // The tool tips come after what shows: they load the common controls.
    ApplyTexts();
}

// On a monitor of another scale the window draws at that scale, where the
// system suggests (its size follows from the skin), and the playlist window
// docks below its new size.
void Form2::OnDisplayScaleChanged(DisplayScale scale, const RECT* suggested) {
    if (!controls_) return;
    TraceEvent("display scale", std::to_string(scale.Quarters() * 25) + " %");
    controls_->SetScale(scale);
    displays_->SetScale(scale);
    sound_->SetScale(scale);
    controls_->ResetButtons();
    DrawVolumeGauge(links_.state.volume.Volume);
    if (suggested) {
        SetWindowPos(Hwnd(), nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!links_.state.video.FullScreen) DockPlaylistWindow();
}

bool Form2::LoadSkin() {
    PlayerState& state = links_.state;
    const std::wstring path = SkinFilePath();
    SkinFileResult file = ReadSkinFile(path);
    if (file.skin) {
        state.ui.Skin = std::move(*file.skin);
        TraceEvent("skin loaded", ui::Narrow(path));
        return true;
    }
    // A damaged file is left aside whole: the built-in skin is used.
    if (!file.problem.empty()) TraceEvent("skin rejected", file.problem);
    SkinRecord& skin = state.ui.Skin;
    LoadBuiltInSkin(skin);
    SetBuiltInSkinColours(skin);
    SetBuiltInSkinLayout(skin);
    SkinElement& background = skin[kSkinBackground];
    background.Image0 = LoadBitmapResource(L"PICTURESKIN");
    if (background.Image0.width > 0) {
        background.Width = background.Image0.width;
        background.Height = background.Image0.height;
    }
    TraceEvent("skin loaded", "built-in");
    return false;
}

void Form2::ApplySkinToDisplays(bool skinFile) {
    const SkinRecord& skin = links_.state.ui.Skin;
    const SkinElement& time = skin[kSkinTimeDisplay];
    const SkinElement& title = skin[kSkinTitle];
    displays_->SetColours(
        TimeColours{time.Colour1, time.Colour2, time.Colour3, time.Colour4, time.ShadowOn},
        TitleColours{title.Colour1, title.Colour2, title.ShadowOn});
    displays_->SetFormPicture(skin[kSkinBackground].Image0);
    displays_->SetPictures(LoadDisplayPictures());
    displays_->PlaceTimeDisplay(PlaceOf(time));
    displays_->PlaceTitle(PlaceOf(title));
    // Without a skin file the curves keep their design place.
    if (skinFile) sound_->PlaceCurves(CurvesPlace(skin[kSkinCurves]));
    sound_->SetFormPicture(skin[kSkinBackground].Image0);
}

void Form2::WireControls() {
    PlayerState& state = links_.state;
    controls_->onButtonClick = [this, &state](int index) {
        ClickMainButton(index, state.alarm, links_.commands);
    };
    controls_->onBackgroundMouseDown = [this](int button, int, int) { PressOnWindow(button); };
    displays_->onMouseDown = [this](int button, int, int) { PressOnWindow(button); };
    sound_->onCurvesMouseDown = [this](int button, int, int) { PressOnWindow(button); };
    controls_->AcceptDrops(displays_->TimeDisplayWindow());
    controls_->AcceptDrops(displays_->TitleWindow());
    controls_->AcceptDrops(sound_->CurvesWindow());
    controls_->onFilesDropped = [this](std::vector<std::string> paths) {
        FilesDropped(std::move(paths));
    };
    links_.opening.onLoadingEnded.push_back([this] {
        if (!waitingDrops_.empty()) links_.events.Post([this] { OpenWaitingDrops(); });
    });
    auto seconds = [&state](int x) {
        return ProgressSecondsAt(x, state.ui.Skin[kSkinProgress].Width, state.media.Duration);
    };
    controls_->onProgressDown = [this, &state, seconds](int button, int x) {
        ProgressMouseDown(state, *this, button, seconds(x));
    };
    controls_->onProgressMove = [this, &state, seconds](int buttons, int x) {
        ProgressMouseMove(state, *this, buttons, seconds(x));
    };
    controls_->onProgressUp = [this, &state, seconds](int button, int x) {
        ProgressMouseUp(state, *this, button, seconds(x));
    };
    controls_->onGaugeLevel = [this](double level) { links_.commands.Run(kCommandVolume, level); };
    controls_->onGaugeClick = [&state] { state.alarm.StopVolumeRamp = true; };
    controls_->onGaugeDoubleClick = [this] { links_.commands.Run(kCommandAutoVolume); };
}

void Form2::PressOnWindow(int button) {
    if (button == 1) {
        DragAndDock();
    } else {
        links_.commands.Run(kCommandContextMenu);
    }
}

void Form2::FilesDropped(std::vector<std::string> paths) {
    TraceEvent("files dropped", std::to_string(paths.size()));
    // A drop in the middle of an entry's start waits for its end.
    if (links_.opening.Loading()) {
        waitingDrops_.push_back(std::move(paths));
        return;
    }
    links_.playlist.AddDroppedFiles(paths);
}

void Form2::DragAndDock() {
    PlayerState& state = links_.state;
    state.alarm.StopVolumeRamp = true;
    ReleaseCapture();
    // The system's move loop runs while the left button is held; with the
    // button already up there is nothing to move and only the docking follows.
    if (GetKeyState(VK_LBUTTON) < 0) SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    if (!state.video.FullScreen) {
        DockPlaylistWindow();
        if (ui::Form& video = links_.videoWindow; video.IsLoaded()) {
            RECT picture;
            GetWindowRect(video.Hwnd(), &picture);
            const VideoWindowPlace place = KeptBelowScreenTop(picture.left, picture.top);
            if (place.moved) {
                SetWindowPos(video.Hwnd(), nullptr, place.left, place.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            RecordVideoWindowPlace(state.video, place, ui::KeptPlaceScale());
        }
    }
    state.ui.MenuOpen = false;
}

void Form2::DockPlaylistWindow() {
    if (!links_.playlistWindow.IsLoaded()) return;
    RECT main;
    GetWindowRect(Hwnd(), &main);
    SetWindowPos(links_.playlistWindow.Hwnd(), nullptr, main.left, main.bottom, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// SeekHost

void Form2::PauseAt(double seconds) {
    TraceEvent("seek", "hold " + FormatTime(seconds));
    links_.transport.PauseAt(seconds);
}

void Form2::PlayFrom(double seconds) {
    TraceEvent("seek", "play " + FormatTime(seconds));
    links_.transport.PlayFrom(seconds);
}

void Form2::SetProgressTip(const std::string& text) {
    if (controls_) controls_->SetProgressTip(ui::Widen(text));
}

void Form2::ShowEnginePosition() {
    PlayerState& state = links_.state;
    state.media.Position = links_.transport.EnginePosition();
    DrawTimeDisplay(state.media.Position);
}

void Form2::LetPendingEventsRun() { ui::LetPendingEventsRun(); }

void Form2::DrawTitle() {
    TraceEvent("title", links_.state.ui.InfoText);
    if (displays_) displays_->DrawTitle();
}

void Form2::DrawTimeDisplay(double position) {
    if (displays_) displays_->DrawTimeDisplay(FormatTime(position));
}

void Form2::ShowPauseButton(bool) {
    TraceEvent("transport change", "running");
    if (controls_) controls_->ShowPauseButton();
}

void Form2::ShowPlayButton(bool) {
    TraceEvent("transport change", "paused");
    if (controls_) controls_->ShowPlayButton();
}

void Form2::DrawProgress(double seconds) {
    if (controls_) controls_->DrawProgress(seconds);
}

void Form2::ClearProgress() {
    if (controls_) controls_->ClearProgress();
}

void Form2::DrawVolumeGauge(double level) {
    if (controls_) controls_->DrawVolumeGauge(level);
}

void Form2::ShowAutoVolumeTick(bool on) {
    if (sound_) sound_->ShowAutoVolume(on);
}

void Form2::SetRampTimer(bool enabled) {
    if (timer1_) timer1_->SetEnabled(enabled);
}

void Form2::DrawMeter(double peakLeft, double peakRight, std::optional<int> target) {
    if (sound_) sound_->DrawMeter(peakLeft, peakRight, target);
}

void Form2::DrawCurves(const Spectrum& left, const Spectrum& right) {
    if (sound_) sound_->DrawCurves(left, right);
}

void Form2::SetSoundTimer(bool enabled) {
    if (timerSon_) timerSon_->SetEnabled(enabled);
}

void Form2::SetVolumeUpTimer(bool enabled) {
    if (timerVolumeUp_) timerVolumeUp_->SetEnabled(enabled);
}

void Form2::SetMainTimers(bool enabled) {
    SetTickTimer(enabled);
    SetTitleTimer(enabled);
}

void Form2::SetTickTimer(bool enabled) {
    if (timer2_) timer2_->SetEnabled(enabled);
}

void Form2::ApplyTexts() {
    if (controls_) controls_->SetToolTips(links_.texts);
}

void Form2::SetTitleTimer(bool enabled) {
    if (timer3_) timer3_->SetEnabled(enabled);
    if (displays_) displays_->Timer4().SetEnabled(enabled);
}

void Form2::OnUnload() {
    loadComplete_ = false;
    controls_.reset();  // the hover hook goes with the controls
    displays_.reset();
    sound_.reset();
    timer1_.reset();
    timer2_.reset();
    timerSon_.reset();
    timerVolumeUp_.reset();
    timer3_.reset();
    desktopWatch_.reset();
}

// Whoever asks (the system's close, the task bar, the end of the session),
// the player ends; only the close button waits for the end of the start.
void Form2::CloseRequested(const char* source) {
    TraceEvent("close requested", source);
    links_.commands.Run(kCommandCloseRequest);
}

void Form2::OnCloseRequest() { CloseRequested("close"); }

void Form2::Restore() {
    if (IsIconic(Hwnd())) ShowWindow(Hwnd(), SW_RESTORE);
    ShowNoActivate();
}

void Form2::TrayNotification(int message) {
    if (inTrayNotification_) return;
    inTrayNotification_ = true;
    if (message == kTrayDoubleClick) {
        links_.commands.Run(kCommandRestore);
    } else if (message == kTrayRightUp) {
        links_.commands.Run(kCommandContextMenu);
    }
    inTrayNotification_ = false;
}

void Form2::OpenWaitingDrops() {
    while (IsLoaded() && !waitingDrops_.empty() && !links_.opening.Loading() &&
           !links_.state.transport.Quitting) {
        const std::vector<std::string> paths = std::move(waitingDrops_.front());
        waitingDrops_.erase(waitingDrops_.begin());
        links_.playlist.AddDroppedFiles(paths);
    }
}

bool Form2::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case WM_MOUSEMOVE:
            // The background covers the window: a mouse move of the window
            // itself is a notification of the tray icon.
            TrayNotification(GET_X_LPARAM(lParam));
            break;
        case WM_QUERYENDSESSION:
            *result = TRUE;
            return true;
        case WM_ENDSESSION:
            if (wParam) CloseRequested("end of session");
            break;
        default:
            return false;
    }
    *result = 0;
    return true;
}

}  // namespace tivolane
