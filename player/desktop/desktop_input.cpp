/*
 * Applies a wheel turn to the transport state, and maps a media key to the command number its
 * current state calls for.
 */
#include "player/desktop/desktop_input.h"

#include "player/core/commands.h"

namespace tivolane {

void WheelTurned(TransportState& transport, int32_t amount) {
    transport.KeyHeld = false;
    // Only the sign is kept: amounts of 120 or 240 give 1, -120 gives -1 and 0 gives 0.
    transport.WheelDelta = (amount > 0) - (amount < 0);
    transport.Paused = false;
    transport.WheelAccum += transport.WheelDelta;
}

int MediaKeyCommand(MediaKey key, const TransportState& transport) {
    switch (key) {
        case MediaKey::PlayPause:
            return transport.Playing && !transport.Paused ? kCommandPause : kCommandPlay;
        case MediaKey::Stop:
            return kCommandStop;
        case MediaKey::Next:
            return kCommandNext;
        case MediaKey::Previous:
            return kCommandPrevious;
    }
    // Returns 0 for a value outside the four keys.
    return 0;
}

}  // namespace tivolane
