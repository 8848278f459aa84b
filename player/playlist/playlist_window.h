// The playlist window's rules that need no window: where it docks below the
// main window, which entry's title the list's tool tip shows for a pointer
// position, and which command each of its buttons runs. The Win32 window
// (playlist_window_win.h) asks these and draws the answers.
#pragma once

namespace tivolane {

// The playlist window's top-left corner when docked: under the main
// window, left edges aligned (any one unit, pixels or twips).
struct WindowPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};
WindowPlace DockedBelow(int mainLeft, int mainTop, int mainHeight);

// The entry whose title the list's tool tip shows with the pointer at
// pointerY (pixels from the list's top) over rows of lineHeight pixels, the
// list scrolled to show topIndex first. A pointer past the last entry (or
// above the first) shows the current entry; -1 when that is no entry either.
int ListTipEntry(int pointerY, int lineHeight, int topIndex, int count, int currentIndex);

// The command of the window's button `index` (0 up, 1 down, 2 remove,
// 3 save, 4 clear); 0 for any other index.
int PlaylistButtonCommand(int index);

}  // namespace tivolane
