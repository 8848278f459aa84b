#include "player/startup/command_queue.h"

namespace tivolane {

void CommandQueue::QueueOwnLine(const std::string& line) {
    ownIndex_ = lines_.size();
    lines_.push_back(line);
}

void CommandQueue::Queue(const std::string& line, bool videoFormReady, const Opener& open) {
    lines_.push_back(line);
    if (videoFormReady) open(line);
}

void CommandQueue::OpenWaiting(const Opener& open) const {
    // The own line is recognised by its place, not its text: a hand-over that
    // happens to repeat the program's own line is still opened.
    const size_t count = lines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (ownIndex_ && *ownIndex_ == i) continue;
        const std::string line = lines_[i];  // opening may append to the queue
        open(line);
    }
}

}  // namespace tivolane
