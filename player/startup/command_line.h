// The part of a process command line that follows the program's own name,
// as the program receives its arguments: the whole text after the name,
// leading blanks removed, quotes and inner spacing kept as they are.
#pragma once

#include <string>

namespace tivolane {

std::string ArgumentsOfCommandLine(const std::string& fullCommandLine);

}  // namespace tivolane
