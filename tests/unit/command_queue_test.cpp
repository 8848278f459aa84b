/*
 * Checks how the startup queue holds lines handed over by later launches. With false as the second
 * argument, a line waits until OpenWaiting opens the waiting ones in arrival order. With true, the
 * line opens at once through the callback given with it. The line set by QueueOwnLine is not
 * passed to the callback, and Lines() keeps every queued line.
 */
#include "player/startup/command_queue.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(CommandQueue, LinesHandedOverWhileLoadingOpenInOrderAfterTheOwnLine) {
    CommandQueue queue;
    std::vector<std::string> opened;
    auto open = [&](const std::string& line) { opened.push_back(line); };
    queue.QueueOwnLine("own.mp3");
    queue.Queue("first.mp3", false, open);
    queue.Queue("own.mp3", false, open);  // same text as the own line: still a hand-over
    EXPECT_TRUE(opened.empty()) << "nothing opens while loading";
    queue.OpenWaiting(open);
    // Only the hand-overs reach the callback. The own line itself does not, though a hand-over
    // with the same text does.
    EXPECT_EQ(opened, (std::vector<std::string>{"first.mp3", "own.mp3"}));
}

TEST(CommandQueue, WithoutOwnLineEveryQueuedLineOpens) {
    CommandQueue queue;
    std::vector<std::string> opened;
    auto open = [&](const std::string& line) { opened.push_back(line); };
    queue.Queue("a.mp3", false, open);
    queue.OpenWaiting(open);
    EXPECT_EQ(opened, (std::vector<std::string>{"a.mp3"}));
}

TEST(CommandQueue, AfterLoadingALineOpensAtOnceAndIsNotOpenedTwice) {
    CommandQueue queue;
    std::vector<std::string> opened;
    auto open = [&](const std::string& line) {
        opened.push_back(line);
        // A hand-over arriving while a line opens (pending events run inside).
        if (line == "a.mp3") queue.Queue("late.mp3", true, [&](const std::string& l) {
            opened.push_back(l);
        });
    };
    queue.Queue("a.mp3", false, open);
    queue.OpenWaiting(open);
    queue.Queue("b.mp3", true, open);
    // late.mp3 is queued with true inside the callback, so it opens once, right after a.mp3.
    // OpenWaiting, still running, does not open it a second time, yet Lines() counts it with the
    // other two.
    EXPECT_EQ(opened, (std::vector<std::string>{"a.mp3", "late.mp3", "b.mp3"}));
    EXPECT_EQ(queue.Lines().size(), 3u);
}

}  // namespace
}  // namespace tivolane
