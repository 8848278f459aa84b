// Opening media from a command line.
// OpenCommandLine receives the program's own arguments or a line handed over
// by a later launch, as one text; for now it records the line in the trace
// (playing the files it names comes with the media engine).
#pragma once

#include <string>

namespace tivolane {

void OpenCommandLine(const std::string& text);

}  // namespace tivolane
