#include "player/playlist/playlist_window_win.h"

#include <windowsx.h>

#include <cstdlib>

#include "common/bitmap_resource_win.h"
#include "common/window_shape_win.h"
#include "player/core/commands.h"
#include "player/playlist/playlist_window.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// A typical full path, in bytes of UTF-16, for reserving list room.
constexpr int kBytesPerPath = 2 * 100;

// The design, in pixels: the window, its list and its labels.
constexpr int kWidth = 385;
constexpr int kHeight = 155;
constexpr RECT kList{8, 7, 8 + 342, 7 + 142};
constexpr COLORREF kListGround = 0x00E0E0E0;
constexpr COLORREF kListText = 0x00800000;
constexpr COLORREF kLabelColour = 0x00404040;

struct ButtonDesign {
    const wchar_t* picture;
    int left;
    int top;
};
// By button index (see kButtonCount): up, down, remove, save, clear, hide.
constexpr std::array<ButtonDesign, Form3::kButtonCount> kButtons = {{
    {L"PLISTUP", 355, 43},
    {L"PLISTDOWN", 355, 55},
    {L"PLISTSUPPR", 355, 72},
    {L"PLISTSAVE", 355, 23},
    {L"PLISTCLEAR", 355, 86},
    {L"PLISTEXIT", 355, 8},
}};
// Their tips in the Tips table; 0: the fixed text below.
constexpr std::array<int, Form3::kButtonCount> kButtonTips = {18, 19, 20, 40, 0, 17};
constexpr const char* kClearTip = "Clear playlist";
constexpr int kLoopTip = 21;
constexpr int kShuffleTip = 50;

// The Loop and Alea boxes and their labels.
struct BoxDesign {
    const wchar_t* label;
    POINT labelAt;
    POINT boxAt;
};
constexpr BoxDesign kLoopDesign{L"Loop", {355, 98}, {362, 111}};
constexpr BoxDesign kShuffleDesign{L"Alea", {355, 123}, {362, 136}};

}  // namespace

// A tick box drawn with the window's own 13 x 13 box pictures, and its
// label: the panel's pixels where the label lies with its text on them
// (labels have no background of their own). A click on the box turns it
// over and reports the new tick; a press on the label does nothing (it does
// not move the window).
struct Form3::CheckBox {
    CheckBox(HWND parent, const PixelBlock& panel, const BoxDesign& design, DisplayScale scale)
        : picture(parent, true, scale), label(parent, true, scale) {
        unticked = LoadBitmapResource(L"PLISTCASE0");
        ticked = LoadBitmapResource(L"PLISTCASE1");
        picture.surface.Resize(unticked.width, unticked.height);
        picture.window.Place(design.boxAt.x, design.boxAt.y);
        Draw();
        const SIZE text = label.surface.TextExtent(design.label);
        PixelBlock under = PixelBlock::Filled(text.cx, text.cy, 0);
        CopyPixels(panel, design.labelAt.x, design.labelAt.y, text.cx, text.cy, under.pixels.data(),
                   text.cx, text.cy, 0, 0);
        label.surface.Resize(text.cx, text.cy);
        label.surface.ShowBlock(under);
        label.surface.PrintText(0, 0, design.label, kLabelColour);
        label.window.Place(design.labelAt.x, design.labelAt.y);
        label.window.Present();
    }
    void Draw() { picture.Show(on ? ticked : unticked); }
    // The box first: made later, the label lies under it where they meet.
    ui::PictureControl picture;
    ui::PictureControl label;
    PixelBlock unticked;
    PixelBlock ticked;
    bool on = false;
};

Form3::Form3(DisplayScale scale)
    : Form(ui::FormDesign{.caption = L"Playliste",
                          .widthTwips = kWidth * 15,
                          .heightTwips = kHeight * 15,
                          .border = ui::Border::None,
                          .controlBox = false,
                          .showInTaskbar = false,
                          .background = 0x00808080}),
      scale_(scale) {}

Form3::~Form3() { Unload(); }

void Form3::OnLoad() {
    SetWindowPos(Hwnd(), nullptr, 0, 0, scale_.ToScreen(kWidth), scale_.ToScreen(kHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tips_ = std::make_unique<ui::ToolTips>(Hwnd());
    const PixelBlock panel = LoadBitmapResource(L"PLAYLISTFOND");
    LoadBackground(panel);
    LoadButtons();
    LoadBoxes(panel);
    LoadList();
    // Under every control, which the system put under it as they came.
    SetWindowPos(background_->window.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form3::LoadBackground(const PixelBlock& panel) {
    // The picture both paints the window and gives it its shape.
    background_ = std::make_unique<ui::PictureControl>(Hwnd(), true, scale_);
    background_->surface.Resize(panel.width, panel.height);
    if (panel.width > 0) background_->surface.SetKeyColour(panel.At(0, 0));
    background_->surface.ShowBlock(panel);
    background_->window.Place(0, 0);
    background_->window.Present();
    background_->window.onMouseDown = [this](int button, int, int) {
        if (button == 1) MoveWithPointer();
    };
    if (panel.width > 0) ApplyWindowShape(Hwnd(), panel, scale_);
}

void Form3::LoadButtons() {
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& design = kButtons[static_cast<size_t>(i)];
        auto& button = buttons_[static_cast<size_t>(i)];
        button = std::make_unique<ui::PictureControl>(Hwnd(), true, scale_);
        const PixelBlock picture = LoadBitmapResource(design.picture);
        button->surface.Resize(picture.width, picture.height);
        button->window.Place(design.left, design.top);
        button->Show(picture);
        if (i == kHideButton) {
            // Hidden when the left button is released over it.
            button->window.onMouseUp = [this](int pressed, int x, int y) {
                const ui::Surface& surface = buttons_[kHideButton]->surface;
                if (pressed == 1 && x >= 0 && y >= 0 && x < surface.Width() &&
                    y < surface.Height()) {
                    Command(kCommandHidePlaylist);
                }
            };
        } else {
            // Like the main window's buttons: a quick second press is the
            // second half of a double-click, which they ignore.
            button->window.onClick = [this, i] { Command(PlaylistButtonCommand(i)); };
        }
    }
}

void Form3::LoadBoxes(const PixelBlock& panel) {
    loopBox_ = std::make_unique<CheckBox>(Hwnd(), panel, kLoopDesign, scale_);
    shuffleBox_ = std::make_unique<CheckBox>(Hwnd(), panel, kShuffleDesign, scale_);
    for (auto [box, command] : {std::pair{loopBox_.get(), kCommandLoopPlaylist},
                                std::pair{shuffleBox_.get(), kCommandShuffle}}) {
        box->picture.window.onClick = [this, box, command] {
            box->on = !box->on;
            box->Draw();
            Command(command, box->on ? 1 : 0);
        };
        box->picture.window.onDoubleClick = box->picture.window.onClick;
    }
}

void Form3::LoadList() {
    list1_ = std::make_unique<ui::ListBox>(
        *this, ui::ListBoxDesign{.leftTwips = kList.left * 15,
                                 .topTwips = kList.top * 15,
                                 .widthTwips = (kList.right - kList.left) * 15,
                                 .heightTwips = (kList.bottom - kList.top) * 15,
                                 .background = kListGround,
                                 .textColour = kListText,
                                 .fontName = L"Arial",
                                 .fontPoints = 8.25,
                                 .wholeRows = false});
    // On the panel's pixels at the window's scale, where twips of the
    // screen's resolution can land a pixel off; its height the design's
    // (snapped to whole rows of its font, it grew past the panel's well).
    SetWindowPos(list1_->Hwnd(), nullptr, scale_.ToScreen(kList.left), scale_.ToScreen(kList.top),
                 scale_.ToScreen(kList.right - kList.left),
                 scale_.ToScreen(kList.bottom - kList.top), SWP_NOZORDER | SWP_NOACTIVATE);
    list2_ = std::make_unique<ui::ListBox>(*this, ui::ListBoxDesign{.visible = false});
    list1_->onSelectionChange = [this](int index) {
        if (onEntrySelected) onEntrySelected(index);
    };
    list1_->onDoubleClick = [this](int index) {
        if (index >= 0) Command(kCommandPlayEntry, index);
    };
    listEvents_ = std::make_unique<ui::WindowProcReplacement>(
        list1_->Hwnd(), [this](UINT message, WPARAM wParam, LPARAM lParam) {
            ListMessage(message, wParam, lParam);
        });
    // Only the list takes dropped files.
    AcceptDrops(list1_->Hwnd());
}

void Form3::OnUnload() {
    // Everything that watches a window goes before the window.
    drops_.clear();
    tips_.reset();
    listEvents_.reset();
    list1_.reset();
    list2_.reset();
    loopBox_.reset();
    shuffleBox_.reset();
    for (auto& button : buttons_) button.reset();
    background_.reset();
    listTip_.clear();
    pressed_ = false;
}

HWND Form3::ButtonWindow(int index) const {
    if (index < 0 || index >= kButtonCount || !buttons_[static_cast<size_t>(index)]) return nullptr;
    return buttons_[static_cast<size_t>(index)]->window.Hwnd();
}

HWND Form3::LoopBoxWindow() const { return loopBox_ ? loopBox_->picture.window.Hwnd() : nullptr; }

HWND Form3::ShuffleBoxWindow() const {
    return shuffleBox_ ? shuffleBox_->picture.window.Hwnd() : nullptr;
}

HWND Form3::LoopLabelWindow() const { return loopBox_ ? loopBox_->label.window.Hwnd() : nullptr; }

HWND Form3::ShuffleLabelWindow() const {
    return shuffleBox_ ? shuffleBox_->label.window.Hwnd() : nullptr;
}

void Form3::DockUnder(HWND main) {
    RECT frame;
    if (!IsLoaded() || !GetWindowRect(main, &frame)) return;
    const WindowPlace place = DockedBelow(frame.left, frame.top, frame.bottom - frame.top);
    SetWindowPos(Hwnd(), nullptr, place.left, place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form3::ShowLoopTick(bool ticked) {
    if (!loopBox_) return;
    loopBox_->on = ticked;
    loopBox_->Draw();
}

void Form3::SetToolTips(const TextTables& texts) {
    if (!tips_) return;
    for (int i = 0; i < kButtonCount; ++i) {
        const int tip = kButtonTips[static_cast<size_t>(i)];
        tips_->SetText(ButtonWindow(i), ui::Widen(tip ? texts.Tip(tip) : kClearTip));
    }
    for (const auto& [box, tip] :
         {std::pair{loopBox_.get(), kLoopTip}, std::pair{shuffleBox_.get(), kShuffleTip}}) {
        tips_->SetText(box->picture.window.Hwnd(), ui::Widen(texts.Tip(tip)));
        tips_->SetText(box->label.window.Hwnd(), ui::Widen(texts.Tip(tip)));
    }
}

void Form3::Command(int command, double argument) {
    if (onCommand) onCommand(command, argument);
}

void Form3::MoveWithPointer() {
    ReleaseCapture();
    // With the button already up there is nothing to move.
    if (GetKeyState(VK_LBUTTON) < 0) SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// Seen after the list has handled the message itself, so a press still
// selects and a second one is still a double-click; only a press that then
// moves past the system's drag distance moves the window.
void Form3::ListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            press_ = at;
            pressed_ = message == WM_LBUTTONDOWN;
            break;
        case WM_LBUTTONUP:
            pressed_ = false;
            break;
        case WM_MOUSEMOVE:
            ShowListTip(at.y);
            if (pressed_ && (wParam & MK_LBUTTON) &&
                (std::abs(at.x - press_.x) > GetSystemMetrics(SM_CXDRAG) ||
                 std::abs(at.y - press_.y) > GetSystemMetrics(SM_CYDRAG))) {
                pressed_ = false;
                MoveWithPointer();
            }
            break;
    }
}

void Form3::ShowListTip(int y) {
    if (!list1_ || !tips_) return;
    HWND list = list1_->Hwnd();
    const int lineHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const int entry =
        ListTipEntry(y, lineHeight, top, list1_->Count(), currentEntry ? currentEntry() : -1);
    std::wstring tip = entry >= 0 ? list1_->Text(entry) : std::wstring();
    if (tip == listTip_) return;
    listTip_ = std::move(tip);
    tips_->SetText(list, listTip_);
}

void Form3::AcceptDrops(HWND window) {
    drops_.push_back(
        std::make_unique<ui::FileDropTarget>(window, [this](std::vector<std::string> paths) {
            if (onFilesDropped) onFilesDropped(std::move(paths));
        }));
}

void Form3::EntryInserted(int index, const std::string& title, const std::string& path) {
    Load();
    if (!list1_) return;
    list1_->Insert(index, ui::Widen(title));
    list2_->Insert(index, ui::Widen(path));
}

void Form3::EntryRemoved(int index) {
    if (!list1_) return;
    list1_->Remove(index);
    list2_->Remove(index);
}

void Form3::SelectionChanged(int index) {
    if (list1_) list1_->Select(index);
}

void Form3::BulkChangeStarting(int expected) {
    Load();
    if (!list1_) return;
    list1_->Reserve(expected, kBytesPerPath / 4);
    list2_->Reserve(expected, kBytesPerPath);
    list1_->SetRedraw(false);
}

void Form3::BulkChangeEnded() {
    if (list1_) list1_->SetRedraw(true);
}

}  // namespace tivolane
