#include "player/playback/opening.h"

#include "player/startup/trace.h"

namespace tivolane {

void OpenCommandLine(const std::string& text) { TraceEvent("command line opened", text); }

}  // namespace tivolane
