#include "menucontrol/item_store.h"

#include <limits>

namespace kivmenu {

bool ItemStore::Add(MenuItem item) {
    if (lastIndex_ == std::numeric_limits<int16_t>::max()) return false;
    ++lastIndex_;
    // Entries past LastIndex left over from before a Reset are dropped here.
    items_.resize(static_cast<size_t>(lastIndex_) + 1);
    items_[static_cast<size_t>(lastIndex_)] = std::move(item);
    return true;
}

}  // namespace kivmenu
