// The player claims its media file types at every start: each extension
// points to the class "Tivolane.Files", whose play verb (the default verb,
// its menu text in French whatever the language) runs the program with the
// file, as does an "open" verb for callers that name that verb, and the player goes to the front of
// the extension's open-with list of the current user. Only values that differ are written. An
// extension's earlier class (another program's) is kept once under kReplacedFileTypesKey, in a
// value named by the extension, so that the uninstaller can give it back; the player itself never
// gives anything back. The registry is a port: the Win32 side decides where a write to the classes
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
    // True when the value exists, whatever its type and data (an empty text included).
    virtual bool Exists(RegistryRoot root, const std::string& key, const std::string& name) = 0;
};

// The class that the player's extensions name.
inline constexpr const char* kFileClass = "Tivolane.Files";

// Under the current user: the extensions' earlier classes, one value per extension.
inline constexpr const char* kReplacedFileTypesKey = "Software\\Tivolane\\ReplacedFileTypes";

// The extensions claimed, in the order they are claimed.
const std::vector<std::string>& PlayerFileTypes();

// The play verb's command line for the program in this folder.
std::string PlayCommand(const std::string& programFolder);

// Claims every extension of PlayerFileTypes for the program in
// programFolder; the number of values written (0 when all were in place).
int RegisterFileTypes(Registry& registry, const std::string& programFolder);

}  // namespace tivolane
