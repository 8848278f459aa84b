// The process's own arguments as a later launch hands them over and the
// first instance queues them: with every relative path made absolute
// against this process's working folder, by the system's rule (a name
// relative to a drive's root or to a drive's own folder included).
#pragma once

#include <string>

namespace tivolane {

// WithAbsolutePaths (command_line.h) with the system's full path names.
std::string WithFullPathNames(const std::string& arguments);

}  // namespace tivolane
