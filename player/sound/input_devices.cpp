#include "player/sound/input_devices.h"

namespace tivolane {

InputDeviceList ListInputDevices(const std::vector<InputDeviceCaps>& devices,
                                 int32_t& inputDevice) {
    InputDeviceList list;
    for (size_t d = 0; d < devices.size(); ++d) {
        const InputDeviceCaps& device = devices[d];
        // Inserting at a position past the list's end fails: the device is
        // skipped like one that cannot be read.
        if (!device.readable || (device.formats & kFormat11kStereo8) == 0) continue;
        if (d != list.items.size()) continue;
        list.items.push_back(device.name);
    }
    if (list.items.empty()) {
        list.text = kNoInputText;
        return list;
    }
    // A stored number that names no position (too large, or negative from a
    // damaged setting) chooses the first device.
    if (inputDevice < 0 || static_cast<size_t>(inputDevice) >= list.items.size()) inputDevice = 0;
    list.selected = inputDevice;
    list.text = list.items[static_cast<size_t>(inputDevice)];
    return list;
}

}  // namespace tivolane
