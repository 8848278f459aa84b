// The registry on Win32 for the file types, and the claim made at start
// (the file types and the player's capabilities, then one word to the shell).
// A write to the classes root that the system refuses (on Windows, its
// machine half needs administrator rights) goes to the current user's own
// classes (HKEY_CURRENT_USER\Software\Classes), which the classes root shows
// in its place.
#pragma once

#include "player/desktop/file_types.h"

namespace tivolane {

class SystemRegistry final : public Registry {
  public:
    std::string ReadString(RegistryRoot root, const std::string& key,
                           const std::string& name) override;
    bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& text) override;
    bool Exists(RegistryRoot root, const std::string& key, const std::string& name) override;
};

// Claims the player's file types and registers its capabilities for the
// running program, tells the shell when anything was written, and traces
// "file types registered <values written>".
void RegisterPlayerFileTypes();

}  // namespace tivolane
