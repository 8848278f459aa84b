// The system's sound mixer, as the options window starts it: the first of
// three commands whose program exists, in a fixed order (the mixer in the
// system folder, the mixer in the Windows folder, then the sound page of
// the control panel, which needs no check).
#pragma once

#include <functional>
#include <string>

namespace tivolane {

// The command line to start; `exists` tells whether a file exists.
std::string MixerCommand(const std::string& systemDir,
                         const std::function<bool(const std::string& path)>& exists);

}  // namespace tivolane
