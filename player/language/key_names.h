// Control keys: the short name shown for a virtual-key code (KeyName), the
// seven key slots of the options window (which state field each fills, the
// setting it is saved under, its caption and tool-tip texts), and the key
// names stored into the Labels table for the current language.
// Names of mouse buttons and the space bar are texts of the tables, so they
// follow the language; the punctuation names are those of a French keyboard.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "player/core/player_state.h"
#include "player/language/texts.h"

namespace tivolane {

// The display name of a virtual-key code. Codes without a name of their own
// give the character of that code in the ANSI code page (Windows-1252), as
// UTF-8; code 0 gives a one-character string holding NUL.
std::string KeyName(int32_t code, const TextTables& texts);

// One control key of the options window.
struct KeySlot {
    int32_t OptionsState::*field;
    const char* setting;  // its name in the "control" settings section
    int prefixLabel;      // Labels: the caption's text before the key name
    int nameLabel;        // Labels: where the key name is stored
    int tip;              // Tips: the label's tool tip
    int yTwips;           // the label's place down the window
};

inline constexpr int kKeySlotCount = 7;
// By label element: 0 search, 1 play/pause, 2 zoom, 3 next, 4 previous,
// 5 screenshot, 6 stop.
extern const std::array<KeySlot, kKeySlotCount> kKeySlots;

// Labels 27 to 32 and 61 = the names of the seven keys of `options`.
void StoreKeyNames(TextTables& texts, const OptionsState& options);

// The caption of a key label: its prefix followed by its stored key name.
std::string KeyCaption(int slot, const TextTables& texts);

// The tables filled for options.Language (kept as they are for any other
// language), then the key names stored.
void ApplyLanguageTexts(TextTables& texts, const OptionsState& options);

}  // namespace tivolane
