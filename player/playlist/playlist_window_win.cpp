#include "player/playlist/playlist_window_win.h"

#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// A typical full path, in bytes of UTF-16, for reserving list room.
constexpr int kBytesPerPath = 2 * 100;

}  // namespace

Form3::Form3()
    : Form(ui::FormDesign{.caption = L"Playliste",
                          .widthTwips = 5565,
                          .heightTwips = 3000,
                          .showInTaskbar = false,
                          .background = std::nullopt}) {}

Form3::~Form3() { Unload(); }

void Form3::OnLoad() {
    // Places of the design, in pixels: List1 at 8, 7, 342 x 142.
    list1_ = std::make_unique<ui::ListBox>(
        *this, ui::ListBoxDesign{
                   .leftTwips = 120, .topTwips = 105, .widthTwips = 5130, .heightTwips = 2130});
    list2_ = std::make_unique<ui::ListBox>(*this, ui::ListBoxDesign{.visible = false});
    list1_->onSelectionChange = [this](int index) {
        if (onEntrySelected) onEntrySelected(index);
    };
    list1_->onDoubleClick = [this](int index) {
        if (onEntryDoubleClicked) onEntryDoubleClicked(index);
    };
}

void Form3::OnUnload() {
    list1_.reset();
    list2_.reset();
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
