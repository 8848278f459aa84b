// The end of the program: QuitPlayer marks the player as quitting and unloads
// the windows in their fixed order, the main window last.
#pragma once

namespace tivolane {

void QuitPlayer();

}  // namespace tivolane
