// The player as an application the system offers for its file types (the
// "Default apps" of newer Windows, where an extension's class alone no longer
// makes a program the default): its capabilities under its own key of the
// current user, naming the class for every extension of PlayerFileTypes, its
// value among the registered applications, and the types its Applications
// entry supports. Only values that differ or are missing are written; the
// uninstaller removes them all.
#pragma once

#include "player/desktop/file_types.h"

namespace tivolane {

// Under the current user, as the registered applications name it.
inline constexpr const char* kCapabilitiesKey = "Software\\Tivolane\\Capabilities";

// Registers the capabilities; the number of values written (0 when all were in place).
int RegisterCapabilities(Registry& registry);

}  // namespace tivolane
