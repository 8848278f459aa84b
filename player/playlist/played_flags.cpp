/*
 * Keeps a growable table of per-position flags and a running count of those set. Set and Clear
 * change the count only when a slot actually flips, so the count matches the true slots.
 */
#include "player/playlist/played_flags.h"

#include <algorithm>

namespace tivolane {

bool PlayedFlags::IsSet(int index) const {
    return index >= 0 && index < Size() && static_cast<bool>(slots_[index]);
}

void PlayedFlags::Set(int index) {
    if (index < 0) return;
    GrowTo(index + 1);
    if (!slots_[index]) ++setCount_;
    slots_[index] = true;
}

void PlayedFlags::Clear(int index) {
    if (index < 0) return;
    GrowTo(index + 1);
    if (slots_[index]) --setCount_;
    slots_[index] = false;
}

void PlayedFlags::ClearThrough(int last) {
    if (last < 0) return;
    GrowTo(last + 1);
    // The table grows before this early return, so even a clear that changes nothing extends it to
    // last+1.
    if (setCount_ == 0) return;
    const auto end = slots_.begin() + last + 1;
    setCount_ -=
        static_cast<int>(std::count_if(slots_.begin(), end, [](StateBool slot) { return slot; }));
    std::fill(slots_.begin(), end, StateBool(false));
}

bool PlayedFlags::AnyClearBelow(int count) const {
    if (count > Size()) return true;  // slots past the table are clear
    // A negative count checks no slot and gives false.
    return std::any_of(slots_.begin(), slots_.begin() + std::max(count, 0),
                       [](StateBool slot) { return !slot; });
}

void PlayedFlags::GrowTo(int size) {
    if (size > Size()) slots_.resize(static_cast<size_t>(size));
}

}  // namespace tivolane
