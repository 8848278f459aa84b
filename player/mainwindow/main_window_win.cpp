#include "player/mainwindow/main_window_win.h"

#include <windowsx.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "player/mainwindow/main_controls.h"
#include "player/mainwindow/progress_seek.h"
#include "player/mainwindow/skin_win.h"
#include "player/options/texts.h"
#include "player/playback/player_host_win.h"
#include "player/playback/quit_win.h"
#include "player/playback/time_format.h"
#include "player/playlist/playlist_window_win.h"
#include "player/playlist/random_draws.h"
#include "player/core/player_state.h"
#include "player/app/player_windows_win.h"
#include "player/startup/settings_win.h"
#include "player/core/trace.h"
#include "player/startup/version.h"
#include "common/handles_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"
#include "player/video/video_window_win.h"

namespace tivolane {
namespace {

constexpr UINT kEndOfFailedFile = WM_APP + 1;
constexpr UINT kOpenWaitingDrops = WM_APP + 2;
constexpr const char* kMakerAddress = "tivolane.example";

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

// A filter of the form "name|pattern|name|pattern" as the open dialog wants
// it: each part ended by a NUL, the whole by a second one.
std::wstring DialogFilter(const std::string& text) {
    std::wstring filter = ui::Widen(text);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    return filter;
}

DisplayPlace PlaceOf(const SkinElement& element) {
    return DisplayPlace{element.Left, element.Top, element.Width, element.Height};
}

}  // namespace

Form2::Form2()
    : Form(ui::FormDesign{.caption = L"Tivolane2010",
                          .widthTwips = kSkinWidth * 15,
                          .heightTwips = kSkinHeight * 15,
                          .border = ui::Border::None,
                          .background = 0x00606060}) {}

Form2::~Form2() = default;

void Form2::OnLoad() {
    PlayerState& state = Player();
    controls_ = std::make_unique<MainControls>(*this, state);
    displays_ = std::make_unique<MainDisplays>(*this);
    displays_->onWakeUp = [] { Host().WakeUp(); };
    WireControls();
    controls_->InstallHoverHook();
    AddTrayIcon();
    LoadSkin();
    controls_->ApplySkin();
    ApplySkinToDisplays();
    // Engine and display defaults.
    state.transport.PlaybackRate = 1;
    state.video.FullScreenMonitor = 1;
    state.video.VideoWindowLeft = state.video.VideoWindowTop = 0;
    state.transport.Quitting = false;
    state.video.FullScreen = false;
    state.transport.Playing = true;
    state.transport.Paused = true;
    state.media.AudioOnly = true;
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    state.ui.SystemDir = ui::Narrow(system);
    state.media.FrameRate = 25;
    state.video.KeepAspect = true;
    state.ui.InfoText = "~~ " + std::string(kMakerAddress) + " ~~.Tivolane. " + " " + VersionText();
    state.media.MediaActive = false;
    DiscardOneRandomDraw();  // the first draw of the run is not used
    state.volume.Volume = 128;
    DrawVolumeGauge(state.volume.Volume);
    timer2_ = std::make_unique<ui::WindowTimer>(*this, 25, [] { Host().Tick(); });
    timer1_ = std::make_unique<ui::WindowTimer>(
        *this, 1000, [] { Host().RampTick(); }, false);
    // Centred across the screen, in its upper part, clear of the splash.
    RECT window;
    GetWindowRect(Hwnd(), &window);
    SetWindowPos(
        Hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - (window.right - window.left)) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->ShapeWindow();
    ui::LetPendingEventsRun();
    // Settings, then the texts in the chosen language.
    options_ = LoadOptions(state, PlayerSettingsStore(), PlayerShellFolders(), PlayerTimeFormat());
    TraceEvent("settings loaded", DescribeOptions(state));
    ui::LetPendingEventsRun();
    PauseForLoadTesting();
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FillTexts(PlayerTexts(), state.options.Language);
    controls_->SetToolTips();
    TraceEvent("window loaded", "Form2");
    loadComplete_ = true;
    DrawTitle();
    DrawTimeDisplay(FormatTime(0));
    ResetButtons();
}

void Form2::LoadSkin() {
    PlayerState& state = Player();
    const std::wstring path = SkinFilePath();
    SkinFileResult file = ReadSkinFile(path);
    if (file.skin) {
        state.ui.Skin = std::move(*file.skin);
        TraceEvent("skin loaded", ui::Narrow(path));
        return;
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
}

void Form2::ApplySkinToDisplays() {
    const SkinRecord& skin = Player().ui.Skin;
    const SkinElement& time = skin[kSkinTimeDisplay];
    const SkinElement& title = skin[kSkinTitle];
    displays_->SetColours(
        TimeColours{time.Colour1, time.Colour2, time.Colour3, time.Colour4, time.ShadowOn},
        TitleColours{title.Colour1, title.Colour2, title.ShadowOn});
    displays_->SetFormPicture(skin[kSkinBackground].Image0);
    displays_->SetPictures(LoadDisplayPictures());
    displays_->PlaceTimeDisplay(PlaceOf(time));
    displays_->PlaceTitle(PlaceOf(title));
}

void Form2::WireControls() {
    PlayerState& state = Player();
    controls_->onButtonClick = [this, &state](int index) {
        ClickMainButton(index, state, Host().TransportControl(), *this);
    };
    controls_->onBackgroundMouseDown = [this](int button, int, int) { PressOnWindow(button); };
    displays_->onMouseDown = [this](int button, int, int) { PressOnWindow(button); };
    controls_->AcceptDrops(displays_->TimeDisplayWindow());
    controls_->AcceptDrops(displays_->TitleWindow());
    controls_->onFilesDropped = [this](std::vector<std::string> paths) {
        FilesDropped(std::move(paths));
    };
    Host().onLoadingEnded.push_back([this] {
        if (IsLoaded() && !waitingDrops_.empty()) PostMessageW(Hwnd(), kOpenWaitingDrops, 0, 0);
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
    controls_->onGaugeLevel = [this, &state](double level) {
        // With automatic volume on, only the target marker moves.
        const bool volumeChanged = SetVolumeFromGauge(state, level);
        DrawVolumeGauge(state.volume.Volume);
        if (volumeChanged) Host().SetVolume(state.volume.Volume);
        TraceEvent("volume", std::to_string(state.volume.Volume) + " target " +
                                 std::to_string(state.volume.AutoVolumeLevel));
    };
    controls_->onGaugeClick = [&state] { state.alarm.StopVolumeRamp = true; };
    controls_->onGaugeDoubleClick = [this, &state] {
        const bool on = ToggleAutoVolume(state);
        DrawVolumeGauge(state.volume.Volume);
        options_.autoVolumeBox = on ? "CASE1" : "CASE0";  // the options window's box
        TraceEvent("automatic volume", on ? "on" : "off");
    };
}

void Form2::PressOnWindow(int button) {
    if (button == 1) {
        DragMainWindow();
    } else {
        OpenContextMenu();
    }
}

void Form2::FilesDropped(std::vector<std::string> paths) {
    TraceEvent("files dropped", std::to_string(paths.size()));
    // A drop in the middle of an entry's start waits for its end.
    if (Host().Loading()) {
        waitingDrops_.push_back(std::move(paths));
        return;
    }
    Host().Playlist().AddDroppedFiles(paths);
}

void Form2::DragMainWindow() {
    PlayerState& state = Player();
    state.alarm.StopVolumeRamp = true;
    ReleaseCapture();
    // The system's move loop runs while the left button is held; with the
    // button already up there is nothing to move and only the docking follows.
    if (GetKeyState(VK_LBUTTON) < 0) SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    if (!state.video.FullScreen) {
        RECT main;
        GetWindowRect(Hwnd(), &main);
        if (Form3* playlist = Windows().form3; playlist && playlist->IsLoaded()) {
            SetWindowPos(playlist->Hwnd(), nullptr, main.left, main.bottom, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (Form1* video = Windows().form1; video && video->IsLoaded()) {
            RECT picture;
            GetWindowRect(video->Hwnd(), &picture);
            if (picture.top < 0) {
                SetWindowPos(video->Hwnd(), nullptr, picture.left, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                picture.top = 0;
            }
            state.video.VideoWindowLeft = picture.left * 15;
            state.video.VideoWindowTop = picture.top * 15;
        }
    }
    state.ui.MenuOpen = false;
}

// SeekHost

void Form2::PauseAt(double seconds) {
    TraceEvent("seek", "hold " + FormatTime(seconds));
    Host().PauseAt(seconds);
}

void Form2::PlayFrom(double seconds) {
    TraceEvent("seek", "play " + FormatTime(seconds));
    Host().PlayFrom(seconds);
}

void Form2::SetProgressTip(const std::string& text) {
    if (controls_) controls_->SetProgressTip(ui::Widen(text));
}

void Form2::ShowEnginePosition() {
    PlayerState& state = Player();
    state.media.Position = Host().Engine().CurrentPosition();
    DrawTimeDisplay(FormatTime(state.media.Position));
}

void Form2::DrawTitle() {
    if (displays_) displays_->DrawTitle();
}

void Form2::DrawTimeDisplay(const std::string& text) {
    if (displays_) displays_->DrawTimeDisplay(text);
}

void Form2::ShowPauseButton() {
    if (controls_) controls_->ShowPauseButton();
}

void Form2::ShowPlayButton() {
    if (controls_) controls_->ShowPlayButton();
}

void Form2::DrawProgress(double seconds) {
    if (controls_) controls_->DrawProgress(seconds);
}

void Form2::DrawVolumeGauge(double level) {
    if (controls_) controls_->DrawVolumeGauge(level);
}

void Form2::ResetButtons() {
    if (controls_) controls_->ResetButtons();
}

void Form2::SetRampTimer(bool enabled) {
    if (timer1_) timer1_->SetEnabled(enabled);
}

void Form2::SetMainTimers(bool enabled) {
    if (timer2_) timer2_->SetEnabled(enabled);
    SetTitleTimer(enabled);
}

void Form2::SetTitleTimer(bool enabled) {
    if (displays_) displays_->Timer4().SetEnabled(enabled);
}

void Form2::PostEndOfFailedFile() {
    if (IsLoaded()) PostMessageW(Hwnd(), kEndOfFailedFile, 0, 0);
}

void Form2::OnUnload() {
    loadComplete_ = false;
    controls_.reset();  // the hover hook goes with the controls
    displays_.reset();
    timer1_.reset();
    timer2_.reset();
    Host().Engine().Release();
    RemoveTrayIcon();
}

void Form2::OnCloseRequest() { ClickMainButton(9, Player(), Host().TransportControl(), *this); }

void Form2::TrayNotification(int message) {
    if (inTrayNotification_) return;
    inTrayNotification_ = true;
    if (message == kTrayDoubleClick) {
        if (IsIconic(Hwnd())) ShowWindow(Hwnd(), SW_RESTORE);
        ShowNoActivate();
    } else if (message == kTrayRightUp) {
        OpenContextMenu();
    }
    inTrayNotification_ = false;
}

// The context menu and the tray icon come with the command dispatcher and
// the desktop integration; these are the places that will call them.
void Form2::OpenContextMenu() { TraceEvent("context menu requested", ""); }
void Form2::AddTrayIcon() {}
void Form2::RemoveTrayIcon() {}

bool Form2::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case kEndOfFailedFile:
            Host().EndOfFile();
            break;
        case kOpenWaitingDrops:
            while (!waitingDrops_.empty() && !Host().Loading() && !Player().transport.Quitting) {
                const std::vector<std::string> paths = std::move(waitingDrops_.front());
                waitingDrops_.erase(waitingDrops_.begin());
                Host().Playlist().AddDroppedFiles(paths);
            }
            break;
        case WM_MOUSEMOVE:
            // The background covers the window: a mouse move of the window
            // itself is a notification of the tray icon.
            TrayNotification(GET_X_LPARAM(lParam));
            break;
        default:
            return false;
    }
    *result = 0;
    return true;
}

// MainButtonsHost

std::string Form2::AskFileToOpen() {
    const TextTables& texts = PlayerTexts();
    const std::wstring filter = DialogFilter(texts.Label(52));
    const std::wstring title = ui::Widen(texts.Label(51));
    std::wstring name(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Hwnd();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&dialog)) return {};
    name.resize(wcslen(name.c_str()));
    return ui::Narrow(name);
}

void Form2::OpenMediaPath(const std::string& path) { Host().Playlist().OpenMediaPath(path); }

void Form2::LetPendingEventsRun() { ui::LetPendingEventsRun(); }

int Form2::EntryCount() { return Host().Playlist().Count(); }

void Form2::PlayEntry(int index) { Host().Playlist().PlayEntry(index); }

bool Form2::PlaylistWindowVisible() {
    return Windows().form3 && Windows().form3->IsLoaded() && Windows().form3->IsVisible();
}

void Form2::ShowPlaylistWindow() { Host().ShowPlaylistWindow(); }

void Form2::HidePlaylistWindow() {
    if (Windows().form3) Windows().form3->Hide();
}

void Form2::MinimiseMainWindow() { ShowWindow(Hwnd(), SW_MINIMIZE); }

// Full screen comes with the video window's monitors; the button asks for it here.
void Form2::EnterFullScreen() { TraceEvent("full screen requested", ""); }

void Form2::ShowWindowed() {
    const PlayerState& state = Player();
    if (Windows().form1) Windows().form1->ShowWindowed(state.media.VideoWidth, state.media.VideoHeight);
}

void Form2::QuitPlayer() { tivolane::QuitPlayer(); }

}  // namespace tivolane
