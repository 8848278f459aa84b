#include "player/playlist/playlist_window.h"

#include <array>

#include "common/rounding.h"
#include "player/core/commands.h"

namespace tivolane {

WindowPlace DockedBelow(int mainLeft, int mainTop, int mainHeight) {
    return {mainLeft, mainTop + mainHeight};
}

int ListTipEntry(int pointerY, int lineHeight, int topIndex, int count, int currentIndex) {
    int entry = -1;
    if (lineHeight > 0) {
        // The row under the pointer, counted from the first row shown: a
        // list scrolled down shows later entries in its first rows.
        const int row = RoundHalfEven(static_cast<double>(pointerY) / lineHeight - 0.5);
        entry = topIndex + row;
    }
    if (entry < 0 || entry >= count) entry = currentIndex;
    return entry >= 0 && entry < count ? entry : -1;
}

int PlaylistButtonCommand(int index) {
    static constexpr std::array<int, 5> kButtons = {kCommandMoveEntryUp, kCommandMoveEntryDown,
                                                    kCommandRemoveEntry, kCommandSavePlaylist,
                                                    kCommandClearPlaylist};
    if (index < 0 || index >= static_cast<int>(kButtons.size())) return 0;
    return kButtons[static_cast<size_t>(index)];
}

}  // namespace tivolane
