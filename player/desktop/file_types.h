// The player claims its media file types at every start: each extension
// points to the class "Tivolane.Files", whose play verb (the default verb,
// its menu text in French whatever the language) runs the program with the
// file, as does an "open" verb for callers that name that verb, and the player goes to the front of
// the extension's open-with list of the current user. Only values that differ are written; nothing
// is ever given back. The registry is a port: the Win32 side decides where a write to the classes
// root lands (the machine's half, or the user's own classes when the machine's half is refused).
#pragma once

#include <string>
#include <vector>

namespace tivolane {

enum class RegistryRoot { ClassesRoot, CurrentUser };

// String values of the registry; "" names a key's default value.
class Registry {
  public:
    virtual ~Registry() = default;
    // The value's text, or "" when the key or value is missing or not a string.
    virtual std::string ReadString(RegistryRoot root, const std::string& key,
                                   const std::string& name) = 0;
    // Creates the key when needed and sets the string value; false on failure.
    virtual bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& text) = 0;
};

// The extensions claimed, in the order they are claimed.
const std::vector<std::string>& PlayerFileTypes();

// The play verb's command line for the program in this folder.
std::string PlayCommand(const std::string& programFolder);

// Claims every extension of PlayerFileTypes for the program in
// programFolder; the number of values written (0 when all were in place).
int RegisterFileTypes(Registry& registry, const std::string& programFolder);

}  // namespace tivolane
