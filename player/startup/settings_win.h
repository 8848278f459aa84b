// The Win32 side of the settings: the per-user store in the registry
// (HKEY_CURRENT_USER\Software\<application>\<section>, one text value per
// key), the shell's documents folder and folder creation, and the system's
// time format.
#pragma once

#include "player/startup/settings.h"

namespace tivolane {

class RegistrySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& app, const std::string& section,
                                    const std::string& key) override;
    bool Write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override;
};

class ShellFolders : public FolderShell {
  public:
    std::string PersonalFolder() override;
    bool FolderExists(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
};

class SystemTimeFormat : public TimeTextFormat {
  public:
    std::string Format(TimeOfDay time) override;
    std::optional<TimeOfDay> Parse(const std::string& text) override;
};

}  // namespace tivolane
