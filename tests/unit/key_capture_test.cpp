#include "player/options/key_capture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tivolane {
namespace {

// Keys pressed since the previous query of each; a query clears the key,
// as the system's memory of a press is cleared.
class FakeKeys final : public KeyState {
  public:
    bool KeyPressed(int key) override {
        queried.push_back(key);
        return pressed.erase(key) > 0;
    }
    std::set<int> pressed;
    std::vector<int> queried;
};

TEST(KeyCapture, TheHighestKeyOfAScanIsTakenNeverTheButtonThatClicked) {
    struct Case {
        std::set<int> atRelease;
        std::set<int> thenPressed;
        std::optional<int> taken;
    };
    const Case cases[] = {
        {{1}, {16, 160}, 160},            // Shift: its left-side code, never 16
        {{1}, {17, 163}, 163},            // right Ctrl
        {{1}, {'7', 'K'}, 'K'},           // a digit and a letter: the letter
        {{1}, {2}, 2},                    // the right button
        {{1}, {1}, std::nullopt},         // the left button is never taken
        {{1}, {}, std::nullopt},          // nothing yet: still listening
        {{1, 'Q'}, {'Q'}, std::nullopt},  // the key down at the release is skipped
        {{1, 'Q'}, {'Q', 'A'}, 'A'},
    };
    for (const Case& c : cases) {
        FakeKeys keys;
        KeyCapture capture(keys);
        keys.pressed = c.atRelease;
        capture.Listen();
        keys.pressed.insert(c.thenPressed.begin(), c.thenPressed.end());
        EXPECT_EQ(capture.Poll(), c.taken);
    }
}

TEST(KeyCapture, EveryKeyIsQueriedSoEveryPressIsForgotten) {
    FakeKeys keys;
    KeyCapture capture(keys);
    keys.pressed = {1, 200};
    capture.Listen();
    EXPECT_EQ(capture.IgnoredKey(), 200);
    EXPECT_EQ(keys.queried.size(), 255u);
    keys.queried.clear();
    keys.pressed = {3, 50, 90};
    EXPECT_EQ(capture.Poll(), 90);
    EXPECT_TRUE(keys.pressed.empty());
    EXPECT_EQ(keys.queried.size(), 253u);  // 2 to 255 but the skipped key
    // A release with nothing pressed keeps the key skipped before.
    capture.Listen();
    EXPECT_EQ(capture.IgnoredKey(), 200);
}

}  // namespace
}  // namespace tivolane
