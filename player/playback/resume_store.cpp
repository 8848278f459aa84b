/*
 * Keeps up to kResumeCapacity places in memory and mirrors each change into named values, with a
 * slot's number as the value's name and KeptPlaceText as its text. Load reads and checks
 * everything once before Find, Keep or Forget use the slots, and removes values it would not have
 * written. Clear empties both sides and counts as loaded. The order counter picks the least
 * recently kept slot for reuse.
 */
#include "player/playback/resume_store.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tivolane {
namespace {

constexpr char kSeparator = '|';
// Far beyond what counting one place at a time ever reaches; a larger order
// was not written by the store (and could not be counted on from).
constexpr uint64_t kOrderLimit = uint64_t{1} << 62;

// A plain decimal number, digits only, the whole text.
std::optional<uint64_t> ParseDecimal(std::string_view text) {
    // Leading zeros are refused, so each number reads back only from the text to_string writes:
    // "07" fails, while "0" and "7" pass.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A sign, another non-digit or an overflow fails here, and a trailing non-digit leaves end
    // short of the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next field up to the separator, taken off the front of `rest`.
std::optional<uint64_t> TakeNumber(std::string_view& rest) {
    const size_t end = rest.find(kSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<uint64_t> number = ParseDecimal(rest.substr(0, end));
    // The field and its separator go even when the number fails; the caller then drops the whole
    // text.
    rest.remove_prefix(end + 1);
    return number;
}

}  // namespace

// The path goes last and is read back as the whole rest, so a separator inside it needs no
// escaping: 117000 ms, size 2048, last write 5 and order 3 give "117000|2048|5|3|" followed by the
// path.
std::string KeptPlaceText(const KeptPlace& place) {
    return std::to_string(place.milliseconds) + kSeparator + std::to_string(place.file.size) +
           kSeparator + std::to_string(place.file.lastWrite) + kSeparator +
           std::to_string(place.order) + kSeparator + place.file.path;
}

std::optional<KeptPlace> ParseKeptPlace(const std::string& text) {
    std::string_view rest = text;
    KeptPlace place;
    const std::optional<uint64_t> milliseconds = TakeNumber(rest);
    const std::optional<uint64_t> size = TakeNumber(rest);
    const std::optional<uint64_t> lastWrite = TakeNumber(rest);
    const std::optional<uint64_t> order = TakeNumber(rest);
    if (!milliseconds || !size || !lastWrite || !order || *order >= kOrderLimit || rest.empty())
        return std::nullopt;
    place.milliseconds = *milliseconds;
    place.file = FileIdentity{std::string(rest), *size, *lastWrite};
    place.order = *order;
    return place;
}

std::optional<int> ParseSlotName(const std::string& name) {
    const std::optional<uint64_t> slot = ParseDecimal(name);
    if (!slot || *slot >= kResumeCapacity) return std::nullopt;
    return static_cast<int>(*slot);
}

void ResumeStore::Load() {
    if (loaded_) return;
    // Set first, so every later call returns at once whatever was read.
    loaded_ = true;
    slots_.assign(kResumeCapacity, std::nullopt);
    std::vector<std::string> foreign;
    for (ResumeValues::Value& value : values_.ReadAll()) {
        const std::optional<int> slot = ParseSlotName(value.name);
        std::optional<KeptPlace> place = value.text ? ParseKeptPlace(*value.text) : std::nullopt;
        if (!slot || !place) {
            foreign.push_back(std::move(value.name));
            continue;
        }
        // One place per path: the older of two is not what the store left.
        if (const int other = SlotOf(place->file.path); other >= 0) {
            // Of two values for one path, the higher order wins and the loser's name is removed;
            // when the loser already sits in a slot, that slot is emptied.
            const bool older = place->order < slots_[static_cast<size_t>(other)]->order;
            foreign.push_back(older ? value.name : std::to_string(other));
            if (older) continue;
            slots_[static_cast<size_t>(other)].reset();
        }
        if (place->order > lastOrder_) lastOrder_ = place->order;
        slots_[static_cast<size_t>(*slot)] = std::move(place);
    }
    // Removal waits until the whole read is done, so reading and removing never interleave.
    for (const std::string& name : foreign) values_.Remove(name);
}

int ResumeStore::SlotOf(const std::string& path) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && slots_[i]->file.path == path) return static_cast<int>(i);
    return -1;
}

int ResumeStore::SlotToFill() const {
    int oldest = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) return static_cast<int>(i);
        if (slots_[i]->order < slots_[static_cast<size_t>(oldest)]->order)
            oldest = static_cast<int>(i);
    }
    return oldest;
}

std::optional<double> ResumeStore::Find(const FileIdentity& file) {
    Load();
    const int slot = SlotOf(file.path);
    // A path whose size or last-write time changed finds nothing; its slot stays until Keep reuses
    // it or Forget clears it.
    if (slot < 0 || slots_[static_cast<size_t>(slot)]->file != file) return std::nullopt;
    return static_cast<double>(slots_[static_cast<size_t>(slot)]->milliseconds) / 1000.0;
}

void ResumeStore::Keep(const FileIdentity& file, double seconds) {
    Load();
    int slot = SlotOf(file.path);
    if (slot < 0) slot = SlotToFill();
    const double kept = seconds > 0 ? seconds : 0;  // also NaN
    // 117.4996 s rounds to 117500 ms.
    const auto milliseconds = static_cast<uint64_t>(std::llround(kept * 1000.0));
    KeptPlace place{file, milliseconds, ++lastOrder_};
    values_.Write(std::to_string(slot), KeptPlaceText(place));
    slots_[static_cast<size_t>(slot)] = std::move(place);
}

void ResumeStore::Forget(const std::string& path) {
    Load();
    const int slot = SlotOf(path);
    if (slot < 0) return;
    values_.Remove(std::to_string(slot));
    slots_[static_cast<size_t>(slot)].reset();
}

void ResumeStore::Clear() {
    values_.RemoveAll();
    slots_.assign(kResumeCapacity, std::nullopt);
    // Marking it loaded keeps a later Load from reading the emptied values, and the order count
    // starts over with no places left.
    loaded_ = true;
    lastOrder_ = 0;
}

}  // namespace tivolane
