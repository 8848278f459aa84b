// A registry in memory for the unit tests of the file types and the
// capabilities; every write is also counted.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "player/desktop/file_types.h"

namespace tivolane {

// Prefix of the per-user extension keys; User and SetList append the extension and, for lists, the
// OpenWithList subkey.
inline constexpr const char* kFileExts =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";

// Values are keyed by root, key and value name together, so the same name under two roots or two
// keys is kept apart.
struct MemoryRegistry : Registry {
    using Place = std::tuple<RegistryRoot, std::string, std::string>;
    std::map<Place, std::string> values;
    // Counts every WriteString call, even one that writes the same text again; SetList writes
    // straight into values and is not counted.
    int writes = 0;

    std::string ReadString(RegistryRoot root, const std::string& key,
                           const std::string& name) override {
        const auto found = values.find({root, key, name});
        // A missing value reads back as empty, so ReadString cannot tell it from a stored empty
        // text; Exists can.
        return found == values.end() ? "" : found->second;
    }
    bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& text) override {
        ++writes;
        values[{root, key, name}] = text;
        return true;
    }
    bool Exists(RegistryRoot root, const std::string& key, const std::string& name) override {
        return values.contains({root, key, name});
    }
    std::string Classes(const std::string& key, const std::string& name = "") {
        return ReadString(RegistryRoot::ClassesRoot, key, name);
    }
    // With list false, reads the extension's own key instead of its OpenWithList subkey.
    std::string User(const std::string& ext, const std::string& name, bool list = true) {
        return ReadString(RegistryRoot::CurrentUser,
                          kFileExts + ext + (list ? "\\OpenWithList" : ""), name);
    }
    // Seeds a list without touching writes, so writes counts only the WriteString calls made after
    // seeding.
    void SetList(const std::string& ext, const std::map<std::string, std::string>& list) {
        for (const auto& [name, text] : list) {
            values[{RegistryRoot::CurrentUser, kFileExts + ext + "\\OpenWithList", name}] = text;
        }
    }
};

}  // namespace tivolane
