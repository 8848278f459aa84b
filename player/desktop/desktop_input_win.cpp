/*
 * Turns Win32 messages into player input through two form parts. WheelListener attaches to each
 * form it is given and, while listening_ is set, passes each WM_MOUSEWHEEL amount to WheelTurned.
 * MediaKeys attaches to one form, registers a hot key for each media key, and maps WM_HOTKEY
 * identifiers and WM_APPCOMMAND codes through kMediaKeys to a MediaKey, whose command it runs.
 * Both paths share the kMediaKeys table, so a key's place in it fixes its hot key identifier.
 */
#include "player/desktop/desktop_input_win.h"

#include <array>
#include <optional>

#include "player/core/trace.h"
#include "player/desktop/desktop_input.h"

namespace tivolane {
namespace {

struct MediaKeyCodes {
    MediaKey key;
    UINT virtualKey;
    int appCommand;
};

// Each row ties a MediaKey to its virtual key for the hot key and to its code for WM_APPCOMMAND.
constexpr std::array<MediaKeyCodes, 4> kMediaKeys = {{
    {MediaKey::PlayPause, VK_MEDIA_PLAY_PAUSE, APPCOMMAND_MEDIA_PLAY_PAUSE},
    {MediaKey::Stop, VK_MEDIA_STOP, APPCOMMAND_MEDIA_STOP},
    {MediaKey::Next, VK_MEDIA_NEXT_TRACK, APPCOMMAND_MEDIA_NEXTTRACK},
    {MediaKey::Previous, VK_MEDIA_PREV_TRACK, APPCOMMAND_MEDIA_PREVIOUSTRACK},
}};

// Hot key identifiers of the player's own: 0x5100 + the key's place above.
constexpr int kFirstHotKey = 0x5100;

}  // namespace

WheelListener::WheelListener(TransportState& transport, std::initializer_list<ui::Form*> forms)
    : transport_(transport), forms_(forms) {
    for (ui::Form* form : forms_) form->Attach(this);
}

WheelListener::~WheelListener() {
    for (ui::Form* form : forms_) form->Detach(this);
}

// Returns false even after counting the turn, so the form and its other parts still see the
// message.
bool WheelListener::OnParentMessage(UINT message, WPARAM wParam, LPARAM, LRESULT*) {
    if (listening_ && message == WM_MOUSEWHEEL) {
        WheelTurned(transport_, GET_WHEEL_DELTA_WPARAM(wParam));
    }
    return false;
}

MediaKeys::MediaKeys(ui::Form& form, CommandRunner& commands, const TransportState& transport)
    : form_(form), commands_(commands), transport_(transport) {
    form_.Attach(this);
    for (size_t i = 0; i < kMediaKeys.size(); ++i) {
        // Stop, at place 1, gets identifier 0x5101.
        const int id = kFirstHotKey + static_cast<int>(i);
        // Refused when another program holds the key: it keeps it.
        if (RegisterHotKey(form_.Hwnd(), id, 0, kMediaKeys[i].virtualKey)) hotKeys_.push_back(id);
    }
}

MediaKeys::~MediaKeys() {
    // Only the identifiers that were registered are unregistered, and this happens before the part
    // detaches from the form.
    for (int id : hotKeys_) UnregisterHotKey(form_.Hwnd(), id);
    form_.Detach(this);
}

bool MediaKeys::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    std::optional<MediaKey> key;
    if (message == WM_HOTKEY) {
        // An identifier below kFirstHotKey wraps to a huge size_t and fails the bound check, like
        // one past the table; 0x5103 gives place 3, which is Previous.
        const auto place = static_cast<size_t>(static_cast<int>(wParam) - kFirstHotKey);
        if (place < kMediaKeys.size()) key = kMediaKeys[place].key;
    } else if (message == WM_APPCOMMAND) {
        const int command = GET_APPCOMMAND_LPARAM(lParam);
        for (const MediaKeyCodes& codes : kMediaKeys) {
            // Every row is compared; the app command codes differ, so at most one row matches.
            if (codes.appCommand == command) key = codes.key;
        }
    }
    // Other messages go on untouched.
    if (!key) return false;
    const int command = MediaKeyCommand(*key, transport_);
    TraceEvent("media key", std::to_string(command));
    commands_.Run(command);
    *result = TRUE;
    // True with TRUE in *result reports the message as handled by this part.
    return true;
}

}  // namespace tivolane
