// The player's last resort against a fault nothing catches (a decoder that
// faults in one of our graph's threads although its file played in the
// trial): instead of waiting in the system's debugger with the engine's
// locks held, the process traces "fatal <code> <module>", remembers the file
// the engine held when the fault lies outside our own program, and ends at
// once. From the next start on, that file is refused before its graph runs.
#pragma once

#include <functional>
#include <string>

#include "player/core/ports.h"
#include "player/startup/settings.h"

namespace tivolane {

// Installs the process's unhandled-fault filter. engineFile gives the file
// the engine holds ("" for none); both must outlive the process's run.
void EndAtFatalFault(SettingsStore& settings, std::function<std::string()> engineFile);

// The file remembered by the last fatal fault; "" when there is none.
std::string FileThatFaulted(SettingsStore& settings);

}  // namespace tivolane
