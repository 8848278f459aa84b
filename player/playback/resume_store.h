// The places kept of long files, for starting them again where they were
// left: at most kResumeCapacity files, each known by its full path, its size
// and its last-write time, the least recently kept going first when room is
// needed. The store reads its values once, at its first use, through the
// ResumeValues port (the Win32 side keeps them in the registry); a value it
// did not write (a name that is no slot, a text that does not read back, a
// second value for one path) is ignored and removed then. Each Keep and
// Forget is one write at most, so the store never grows past its bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tivolane {

inline constexpr int kResumeCapacity = 500;

// A file as it is on disk: a changed or replaced file is another file.
struct FileIdentity {
    std::string path;        // the full path, as opened
    uint64_t size = 0;       // bytes
    uint64_t lastWrite = 0;  // the system's last-write time, in its own units
    bool operator==(const FileIdentity&) const = default;
};

// The values behind the store: named texts under one key.
class ResumeValues {
  public:
    struct Value {
        std::string name;
        std::optional<std::string> text;  // none for a value that is not text
    };
    virtual ~ResumeValues() = default;
    // Every value there is, in any order.
    virtual std::vector<Value> ReadAll() = 0;
    // false when the value could not be written.
    virtual bool Write(const std::string& name, const std::string& text) = 0;
    virtual void Remove(const std::string& name) = 0;
    // Every value goes, and the key with them.
    virtual void RemoveAll() = 0;
};

// One kept place as the store writes it: slot name "0" to "499", text
// "<milliseconds>|<size>|<last write>|<order>|<path>", the order counting up
// with each place kept.
struct KeptPlace {
    FileIdentity file;
    uint64_t milliseconds = 0;
    uint64_t order = 0;
};
std::string KeptPlaceText(const KeptPlace& place);
// nullopt for a text the store would not have written.
std::optional<KeptPlace> ParseKeptPlace(const std::string& text);
// The slot of a value name: nullopt unless it is "0" to "499" as written.
std::optional<int> ParseSlotName(const std::string& name);

class ResumeStore {
  public:
    explicit ResumeStore(ResumeValues& values) : values_(values) {}
    ResumeStore(const ResumeStore&) = delete;
    ResumeStore& operator=(const ResumeStore&) = delete;

    // The place kept for this very file (same path, size and last-write
    // time), in seconds; nullopt when none is.
    std::optional<double> Find(const FileIdentity& file);
    // Keeps the file's place: in the slot of its path (a changed file's old
    // place is replaced), else a free slot, else the least recently kept one's.
    void Keep(const FileIdentity& file, double seconds);
    // Forgets whatever was kept for the file's path; nothing written when
    // nothing was kept.
    void Forget(const std::string& path);
    // Forgets every place.
    void Clear();

  private:
    void Load();
    // The slot holding this path; -1 when none.
    int SlotOf(const std::string& path) const;
    int SlotToFill() const;

    ResumeValues& values_;
    bool loaded_ = false;
    std::vector<std::optional<KeptPlace>> slots_;
    uint64_t lastOrder_ = 0;
};

}  // namespace tivolane
