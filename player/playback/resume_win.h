// The Win32 side of the resume: the kept places as text values under
// HKEY_CURRENT_USER\Software\<application>\Resume, and a file's size and
// last-write time (100-ns units since 1601) from the file system.
#pragma once

#include "player/playback/resume.h"
#include "player/playback/resume_store.h"

namespace tivolane {

class RegistryResumeValues final : public ResumeValues {
  public:
    std::vector<Value> ReadAll() override;
    bool Write(const std::string& name, const std::string& text) override;
    void Remove(const std::string& name) override;
    void RemoveAll() override;
};

class SystemFileStamps final : public FileStamps {
  public:
    std::optional<FileIdentity> IdentityOf(const std::string& path) override;
};

}  // namespace tivolane
