// The part of a process command line that follows the program's own name,
// as the program receives its arguments: the whole text after the name,
// leading blanks removed, quotes and inner spacing kept as they are. And
// the same arguments with their relative paths made absolute, so that they
// name the same files wherever they are opened: in a running instance
// started in another folder, or read back from a list saved later.
#pragma once

#include <functional>
#include <string>

namespace tivolane {

std::string ArgumentsOfCommandLine(const std::string& fullCommandLine);

// The arguments' paths, each made absolute by `absolute` unless it already
// is (IsAbsolutePath). Blanks outside quotes separate words, quotes group
// and are dropped; a path is a quoted word or an absolute one, and the
// unquoted, relative words after it (a name with blanks typed without
// quotes, as a running player cuts lines only where a drive starts). When
// no path was relative the arguments come back unchanged; otherwise as the
// paths in quotes, one blank apart.
std::string WithAbsolutePaths(const std::string& arguments,
                              const std::function<std::string(const std::string&)>& absolute);

}  // namespace tivolane
