// Trying a file before the player's own graph runs it: a helper process of
// ours builds a graph for the file and lets its decoders bring the first
// sample to the renderers, so that a decoder that crashes or hangs on the
// file takes down only the helper. The opening begins the trial as it
// starts, builds its own graph meanwhile and asks for the verdict before
// running it; the next entry of a playlist can be tried while the current
// one plays.
#pragma once

#include <string>

namespace tivolane {

class FileCheck {
  public:
    virtual ~FileCheck() = default;
    // Starts trying the file unless a trial is already under way; returns at once.
    virtual void Begin(const std::string& path) = 0;
    // Whether the file played in the helper: waits for its trial (letting
    // window events run), beginning it when needed. true when no helper can
    // run: the file is then opened as before.
    virtual bool Plays(const std::string& path) = 0;
};

}  // namespace tivolane
