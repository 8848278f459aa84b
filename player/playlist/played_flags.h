// The played flags of the playlist: one slot per list position (not per
// file), set when the entry at that position is started and read by random
// play. The table starts with the slots 0 to 1000 and grows as a slot past
// its end is set or cleared, so lists of any length are covered; a slot
// beyond the table reads as clear. The flags set are counted, so clearing a
// list with none set (each append while media is loaded) costs nothing.
#pragma once

#include <vector>

#include "player/core/player_state.h"

namespace tivolane {

class PlayedFlags {
  public:
    bool IsSet(int index) const;
    void Set(int index);
    void Clear(int index);
    // Clears the slots 0 to last inclusive.
    void ClearThrough(int last);
    // True when one of the slots 0 to count-1 is clear.
    bool AnyClearBelow(int count) const;
    int Size() const { return static_cast<int>(slots_.size()); }

  private:
    void GrowTo(int size);

    std::vector<StateBool> slots_ = std::vector<StateBool>(1001);
    int setCount_ = 0;
};

}  // namespace tivolane
