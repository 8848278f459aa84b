/*
 * One PlayerState for the whole program, built on first use.
 */
#include "player/core/player_state.h"

namespace tivolane {

PlayerState& Player() {
    static PlayerState state;
    return state;
}

}  // namespace tivolane
