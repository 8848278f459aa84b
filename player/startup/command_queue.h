// The start-up form's queue of command lines, in arrival order: the
// program's own line and every line handed over by later launches. Before
// the video window has loaded, lines only wait here; afterwards a new line
// is opened at once. OpenWaiting opens, in order, the lines that arrived
// while loading, never the program's own line (loading has opened it).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tivolane {

class CommandQueue {
  public:
    using Opener = std::function<void(const std::string& line)>;

    void QueueOwnLine(const std::string& line);
    // Appends a handed-over line; opens it at once when loading is over.
    void Queue(const std::string& line, bool videoFormReady, const Opener& open);
    // Opens the lines queued so far; lines arriving meanwhile are not re-opened
    // here (they are opened on arrival).
    void OpenWaiting(const Opener& open) const;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    std::optional<size_t> ownIndex_;
};

}  // namespace tivolane
