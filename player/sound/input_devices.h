// The list of sound inputs offered for capture, from what the system says
// of each input device. A device is listed only if it can record 11.025 kHz
// stereo 8-bit (a sign of a real recording device), at the position of its
// device number; once a device is left out, the later ones cannot take
// their positions and are left out too, so a position is always a device
// number. The chosen device (InputDevice, a stored setting) falls back to
// the first when the list has no such position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tivolane {

// The device's format flag for 11.025 kHz, stereo, 8 bits.
inline constexpr uint32_t kFormat11kStereo8 = 2;
// Shown instead of a list when no device qualifies (in both languages).
inline constexpr const char* kNoInputText =
    "Aucune entr\xC3\xA9"
    "e audio";

// What the system said of one input device; `readable` false when it could
// not say.
struct InputDeviceCaps {
    std::string name;
    uint32_t formats = 0;
    bool readable = true;
};

struct InputDeviceList {
    std::vector<std::string> items;
    // The list's text: kNoInputText when it is empty.
    std::string text;
    // The chosen position, or -1 when the list is empty (no capture then).
    int selected = -1;
};

// The list for these devices (in device-number order); `inputDevice`
// becomes the chosen position (unchanged when the list is empty).
InputDeviceList ListInputDevices(const std::vector<InputDeviceCaps>& devices, int32_t& inputDevice);

}  // namespace tivolane
