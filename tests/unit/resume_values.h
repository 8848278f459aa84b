// The resume's registry values in memory, every write and removal counted.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/playback/resume_store.h"

namespace tivolane::testing {

// Keeps every value in a map and counts each call. RemoveAll clears all values but adds only one
// to removals, and Write always reports success.
struct MemoryResumeValues : ResumeValues {
    std::map<std::string, std::optional<std::string>> values;
    int reads = 0;
    int writes = 0;
    int removals = 0;

    std::vector<Value> ReadAll() override {
        ++reads;
        std::vector<Value> all;
        // The map hands values back sorted by name as text, so "600" comes before "7".
        for (const auto& [name, text] : values) all.push_back({name, text});
        return all;
    }
    bool Write(const std::string& name, const std::string& text) override {
        ++writes;
        values[name] = text;
        return true;
    }
    void Remove(const std::string& name) override {
        ++removals;
        values.erase(name);
    }
    void RemoveAll() override {
        ++removals;
        values.clear();
    }
};

}  // namespace tivolane::testing
