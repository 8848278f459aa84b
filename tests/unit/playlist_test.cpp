/*
 * These tests drive Playliste through FakePlaylistHost and check three things: the logged engine
 * and desktop calls, the PlayerState fields the list writes, and the played flags. After each
 * fixture test, TearDown compares the window's mirrored titles, paths and selection with the
 * model. Any operation that changes entries without reporting them to the view therefore fails.
 * Table-driven cases cover moving, removing and the end-of-file choice. A seeded random run checks
 * PlayedFlags against a plain vector of bools, and the shuffle tests check that each entry plays
 * once per round, including lists past a thousand entries.
 */
#include "player/playlist/playlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/unit/playlist_fake_host.h"

namespace tivolane {
namespace {

class PlaylistTest : public ::testing::Test {
  protected:
    // Every test ends with the window's lists and selection equal to the model's.
    void TearDown() override {
        // Rebuilds the model's titles and paths in index order, matching how the view's inserts
        // and removals order list1 and list2.
        std::vector<std::string> titles, paths;
        for (int i = 0; i < list.Count(); ++i) {
            titles.push_back(list.Entry(i).title);
            paths.push_back(list.Entry(i).path);
        }
        EXPECT_EQ(host.list1, titles);
        EXPECT_EQ(host.list2, paths);
        EXPECT_EQ(host.selected, list.SelectedIndex());
    }

    void Open(const std::vector<std::string>& names) {
        for (const std::string& name : names) list.OpenMediaPath("C:\\m\\" + name);
    }
    // Takes the first letter of each title, so the entries a.mp3 to d.mp3 in order read "abcd".
    std::string Titles() const {
        std::string titles;
        for (int i = 0; i < list.Count(); ++i) titles += list.Entry(i).title.substr(0, 1);
        return titles;
    }
    // Opens n entries "0.mp3".. and lets the first play.
    void OpenNumbered(int n) {
        // Silences the log during the openings, so events holds only what follows. loaded still
        // records every load.
        host.logging = false;
        for (int i = 0; i < n; ++i) list.OpenMediaPath("C:\\m\\" + std::to_string(i) + ".mp3");
        host.logging = true;
    }

    PlayerState state;
    FakePlaylistHost host{state};
    RandomDraws random;
    // Members are built in declaration order, so state, host and random exist before the Playliste
    // that refers to them.
    Playliste list{state, host.Ports(random)};
};

// The first opening plays at once. The second shows the window, but not in full screen. The empty
// path adds nothing and logs nothing.
TEST_F(PlaylistTest, OpeningAppendsShowsTheWindowFromTheSecondEntryAndPlaysOnlyWhenIdle) {
    Open({"a.mp3"});
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"awake", "load C:\\m\\a.mp3", "volume 128", "timers"}));
    host.events.clear();
    Open({"b.mp3"});
    EXPECT_EQ(host.events, (std::vector<std::string>{"show playlist", "timers"}));
    host.events.clear();
    state.video.FullScreen = true;
    Open({"c.mp3"});
    EXPECT_EQ(host.events, (std::vector<std::string>{"timers"}));
    EXPECT_EQ(list.Entry(2).title, "c.mp3");
    EXPECT_EQ(list.Entry(2).path, "C:\\m\\c.mp3");

    host.events.clear();
    list.OpenMediaPath("");
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(list.Count(), 3);
}

// Because MediaActive never turns true, each opening finds nothing playing and loads the first
// entry again.
TEST_F(PlaylistTest, WhileNothingPlaysEachOpeningStartsTheFirstEntryAgain) {
    host.mediaPlays = false;  // a file the engine cannot render
    Open({"a.mp3", "b.mp3"});
    EXPECT_EQ(host.loaded, (std::vector<std::string>{"C:\\m\\a.mp3", "C:\\m\\a.mp3"}));
}

TEST_F(PlaylistTest, PlayEntryLoadsInOrderAndRecordsTheEntry) {
    Open({"a.mp3", "b.mp3"});
    host.events.clear();
    int currentDuringLoad = -2;
    // The hook reads CurrentIndex while the load waits for pending events. Seeing 0 there shows
    // the index moves to 1 only after the load.
    host.onPendingEvents = [&] { currentDuringLoad = state.playlist.CurrentIndex; };
    state.volume.Volume = 77;
    list.PlayEntry(1);
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"awake", "stop", "load C:\\m\\b.mp3", "volume 77"}));
    EXPECT_EQ(currentDuringLoad, 0) << "CurrentIndex is set after the load";
    EXPECT_EQ(state.playlist.CurrentIndex, 1);
    EXPECT_EQ(state.playlist.CurrentEntryName, "b.mp3");
    EXPECT_EQ(state.ui.InfoText, "Chargement");
    EXPECT_TRUE(state.playlist.TitleChanged);
    EXPECT_TRUE(list.Played().IsSet(1));
    EXPECT_EQ(list.SelectedIndex(), 1);
}

// Indexes -1 and 2 are outside two entries. While quitting, even a valid index leaves the log and
// CurrentIndex unchanged.
TEST_F(PlaylistTest, PlayEntryIgnoresIndexesOutsideTheListAndDoesNothingWhileQuitting) {
    Open({"a.mp3", "b.mp3"});
    host.events.clear();
    list.PlayEntry(-1);
    list.PlayEntry(2);
    EXPECT_TRUE(host.events.empty());
    state.transport.Quitting = true;
    list.PlayEntry(1);
    EXPECT_EQ(host.events, (std::vector<std::string>{}));
    EXPECT_EQ(state.playlist.CurrentIndex, 0);
}

// Entry 0 is the open one, so playing it again pauses and plays from 0 instead of loading. Playing
// entry 1 adds the second load after the opening's.
TEST_F(PlaylistTest, StartingTheOpenEntryRestartsItInsteadOfReopening) {
    Open({"a.mp3", "a.mp3"});
    state.transport.Paused = true;
    state.transport.Playing = false;
    host.events.clear();
    list.PlayEntry(0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"awake", "pause at 0", "play from 0"}));
    EXPECT_FALSE(state.transport.Paused);
    EXPECT_TRUE(state.transport.Playing);
    // Same title at another index is another entry.
    list.PlayEntry(1);
    EXPECT_EQ(host.loaded.size(), 2u);
}

TEST_F(PlaylistTest, TheListChangingWhileAnEntryLoadsIsTolerated) {
    Open({"a.mp3", "b.mp3", "c.mp3"});
    // The hook clears itself first, so the clearing runs only once even if more pending events are
    // let run.
    host.onPendingEvents = [&] {
        host.onPendingEvents = nullptr;
        list.ClearPlaylist();
    };
    list.PlayEntry(2);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.SelectedIndex(), -1);
}

struct MoveCase {
    int selected;
    int delta;
    int current;
    std::string order;
    int selectedAfter;
    int currentAfter;
};

// Example: in {1, -1, 0}, b moves above a, giving "bacd". The selection follows b to 0, and the
// current entry a shifts from 0 to 1.
TEST_F(PlaylistTest, MoveSelectedEntry) {
    const MoveCase cases[] = {
        {0, -1, 2, "abcd", 0, 2},    // the first moved up stays in place
        {3, +1, 0, "abcd", 3, 0},    // the last moved down stays in place
        {0, -1, 0, "abcd", 0, 0},    // ... also when it is the current entry
        {1, -1, 1, "bacd", 0, 0},    // the current entry moved: its index follows
        {1, -1, 0, "bacd", 0, 1},    // moved over the current entry: it swaps
        {2, +1, 3, "abdc", 3, 2},    // moved down over the current entry
        {2, +1, 0, "abdc", 3, 0},    // an unrelated current entry stays
        {-1, +1, 1, "abcd", -1, 1},  // nothing selected: nothing moves
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + " delta " +
                     std::to_string(c.delta) + " current " + std::to_string(c.current));
        list.ClearPlaylist();
        host.logging = false;
        Open({"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
        // Selecting -1 leaves nothing selected. CurrentIndex is set directly, so any entry can be
        // current without playing it.
        list.SelectEntry(c.selected);
        state.playlist.CurrentIndex = c.current;
        list.MoveSelectedEntry(c.delta);
        EXPECT_EQ(Titles(), c.order);
        EXPECT_EQ(list.SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(host.selected, c.selectedAfter);
        EXPECT_EQ(state.playlist.CurrentIndex, c.currentAfter);
        // A move must keep all four rows in the window, not just reorder the model.
        EXPECT_EQ(host.list1.size(), 4u);
    }
}

struct RemoveCase {
    int index;
    int current;
    std::string order;
    int selectedAfter;
    int currentAfter;
};

// Example: in {0, 2}, removing a shifts the current entry c from 2 to 1 and selects index 0.
// Removing the current entry itself sets CurrentIndex to -1.
TEST_F(PlaylistTest, RemoveEntry) {
    const RemoveCase cases[] = {
        {0, 2, "bcd", 0, 1},     // before the current entry
        {2, 2, "abd", 2, -1},    // the current entry itself
        {3, 1, "abc", 2, 1},     // the last: the new last is selected
        {4, 1, "abcd", -1, 1},   // past the end: nothing
        {-1, 1, "abcd", -1, 1},  // no selection: nothing
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " current " + std::to_string(c.current));
        list.ClearPlaylist();
        host.logging = false;
        Open({"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
        state.playlist.CurrentIndex = c.current;
        list.RemoveEntry(c.index);
        EXPECT_EQ(Titles(), c.order);
        EXPECT_EQ(list.SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(state.playlist.CurrentIndex, c.currentAfter);
    }
    // Removing the only entry leaves nothing to select.
    list.ClearPlaylist();
    Open({"a.mp3"});
    list.RemoveEntry(0);
    EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST_F(PlaylistTest, RemovingThePlayingEntryKeepsItPlayingThenNextStartsTheFirst) {
    Open({"a.mp3", "b.mp3", "c.mp3"});
    list.PlayEntry(1);
    host.events.clear();
    list.RemoveEntry(1);
    EXPECT_TRUE(host.events.empty()) << "the engine is not touched";
    EXPECT_EQ(state.playlist.CurrentIndex, -1);
    // From -1, "previous" asks for -2, which is ignored. "Next" asks for 0 and loads a.mp3.
    list.PlayEntry(state.playlist.CurrentIndex - 1);  // previous
    EXPECT_TRUE(host.events.empty());
    list.PlayEntry(state.playlist.CurrentIndex + 1);  // next
    EXPECT_EQ(host.loaded.back(), "C:\\m\\a.mp3");
}

// After clearing, CurrentIndex 2 and its name stay, although no entry is left, and the played
// flags at each former position are false.
TEST_F(PlaylistTest, ClearingKeepsThePlayingEntryAndClearsTheFlagsOfEachPosition) {
    Open({"a.mp3", "b.mp3", "c.mp3"});
    list.PlayEntry(2);
    host.events.clear();
    list.ClearPlaylist();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(state.playlist.CurrentIndex, 2);
    EXPECT_EQ(state.playlist.CurrentEntryName, "c.mp3");
    EXPECT_FALSE(list.Played().IsSet(0));
    EXPECT_FALSE(list.Played().IsSet(2));
}

TEST_F(PlaylistTest, PlayedFlagsAreResetOnlyWhileMediaIsLoaded) {
    Open({"a.mp3", "b.mp3"});
    list.PlayEntry(1);
    state.media.MediaActive = false;
    list.ResetPlayedFlags();
    // With MediaActive false, ResetPlayedFlags leaves entry 1's flag set.
    EXPECT_TRUE(list.Played().IsSet(1));
    state.media.MediaActive = true;
    list.ResetPlayedFlags();
    EXPECT_FALSE(list.Played().IsSet(1));
}

TEST(PlayedFlags, ClearingThroughASlotKeepsTheFlagsPastIt) {
    // Random sets, clears and partial resets against a plain table of slots,
    // with flags left past every reset (a list that shrank) and past the
    // table's first 1001 slots.
    std::mt19937 draws(11);
    // Roughly one step in eight clears a prefix, two clear one slot, and five set one. The fill of
    // index + 1 slots shows that ClearThrough also clears the index itself. The fixed seed makes a
    // failing step repeatable.
    PlayedFlags flags;
    std::vector<bool> model(3000, false);
    for (int step = 0; step < 20000; ++step) {
        const int index = static_cast<int>(draws() % model.size());
        switch (draws() % 8) {
            case 0:
                flags.ClearThrough(index);
                std::fill_n(model.begin(), index + 1, false);
                break;
            case 1:
            case 2:
                flags.Clear(index);
                model[index] = false;
                break;
            default:
                flags.Set(index);
                model[index] = true;
                break;
        }
        if (step % 500 == 0) {
            for (int i = 0; i < static_cast<int>(model.size()); ++i)
                ASSERT_EQ(flags.IsSet(i), model[i]) << "step " << step << " slot " << i;
            // AnyClearBelow(count) must be true exactly when one of the model's first count slots
            // is false. A count of 0 expects false.
            const int count = static_cast<int>(draws() % model.size());
            EXPECT_EQ(flags.AnyClearBelow(count), std::find(model.begin(), model.begin() + count,
                                                            false) != model.begin() + count);
        }
    }
}

struct EndCase {
    const char* name;
    int count;
    int current;
    bool shuffle, shutdown, loop;
    EndOfFileStep step;
    std::string lastEvent;
};

// Example: "next" has three entries, entry 0 current and no options, so it loads 1.mp3 and the
// last event is "volume 128". "shutdown before loop" sets both options and expects Shutdown.
TEST_F(PlaylistTest, EndOfFileRule) {
    const EndCase cases[] = {
        {"next", 3, 0, false, false, false, EndOfFileStep::NextEntry, "volume 128"},
        {"next after the current entry was removed", 3, -1, false, false, false,
         EndOfFileStep::NextEntry, "volume 128"},
        {"random", 2, 0, true, false, false, EndOfFileStep::RandomEntry, "volume 128"},
        {"one entry is never random", 1, 0, true, false, false, EndOfFileStep::Stopped,
         "screen saver"},
        {"last entry stops", 3, 2, false, false, false, EndOfFileStep::Stopped, "screen saver"},
        {"shutdown before loop", 3, 2, false, true, true, EndOfFileStep::Shutdown, "shutdown"},
        {"loop", 3, 2, false, false, true, EndOfFileStep::FirstEntry, "volume 128"},
        {"one entry looped restarts", 1, 0, true, false, true, EndOfFileStep::FirstEntry,
         "play from 0"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.ClearPlaylist();
        host.loaded.clear();
        OpenNumbered(c.count);
        // The opening already played entry 0, so only later entries are played. CurrentIndex is
        // then forced, which gives -1 in the removed-entry case.
        if (c.current > 0) list.PlayEntry(c.current);
        state.playlist.CurrentIndex = c.current;
        state.playlist.Shuffle = c.shuffle;
        state.playlist.ShutdownAtEnd = c.shutdown;
        state.playlist.LoopPlaylist = c.loop;
        host.events.clear();
        const EndOfFileStep step = list.NextAfterEndOfFile();
        EXPECT_EQ(step, c.step);
        ASSERT_FALSE(host.events.empty());
        EXPECT_EQ(host.events.back(), c.lastEvent);
        if (c.step == EndOfFileStep::NextEntry) {
            // For the removed-entry case, current + 1 is 0, so 0.mp3 must load.
            EXPECT_EQ(host.loaded.back(), "C:\\m\\" + std::to_string(c.current + 1) + ".mp3");
        }
        if (c.step == EndOfFileStep::Stopped) {
            EXPECT_EQ(host.events.front(), "stop");
        }
    }
}

// Ends the playing file `ends` times with Alea ticked; returns the entry
// current after each end.
std::vector<int> EntriesAfterEnds(Playliste& list, const PlayerState& state, int ends) {
    std::vector<int> entries;
    for (int i = 0; i < ends; ++i) {
        // Each end must pick a random entry. A failure is reported, but the loop keeps collecting
        // entries.
        EXPECT_EQ(list.NextAfterEndOfFile(), EndOfFileStep::RandomEntry);
        entries.push_back(state.playlist.CurrentIndex);
    }
    return entries;
}

// The set drops repeats, so its size equals the number of ends only when no entry was drawn twice.
std::set<int> Distinct(const std::vector<int>& entries) { return {entries.begin(), entries.end()}; }

TEST_F(PlaylistTest, ShuffleWithoutLoopPlaysEachEntryOnceThenStopsAndRewinds) {
    state.playlist.Shuffle = true;
    OpenNumbered(3);  // opening clears the flags, the playing entry's too
    EXPECT_EQ(Distinct(EntriesAfterEnds(list, state, 3)), (std::set<int>{0, 1, 2}));
    host.events.clear();
    const size_t loads = host.loaded.size();
    // The fourth end loads nothing, stops and pauses at 0, and clears the flags for a later round.
    EntriesAfterEnds(list, state, 1);
    EXPECT_EQ(host.loaded.size(), loads);
    EXPECT_EQ(host.events, (std::vector<std::string>{"stop", "pause at 0"}));
    EXPECT_TRUE(state.transport.Paused);
    EXPECT_FALSE(list.Played().IsSet(0)) << "the flags are cleared for the next round";
}

TEST_F(PlaylistTest, ShuffleWithLoopStartsANewRoundOnceEveryEntryPlayed) {
    state.playlist.Shuffle = true;
    state.playlist.LoopPlaylist = true;
    OpenNumbered(3);
    state.transport.Paused = false;
    for (int round = 0; round < 4; ++round) {
        // Each group of three ends must cover all three entries, four rounds in a row, with no
        // stop between rounds.
        EXPECT_EQ(Distinct(EntriesAfterEnds(list, state, 3)), (std::set<int>{0, 1, 2})) << round;
    }
    EXPECT_FALSE(state.transport.Paused) << "never stopped";
}

TEST_F(PlaylistTest, RandomPlayWithEveryEntryPlayedAndNothingLoadedEndsInsteadOfDrawingForever) {
    state.playlist.Shuffle = true;
    state.playlist.LoopPlaylist = true;
    OpenNumbered(3);
    EntriesAfterEnds(list, state, 3);
    // With every flag set and the reset doing nothing, the draw must give up and stop instead of
    // looping.
    state.media.MediaActive = false;  // the reset then clears nothing
    host.events.clear();
    list.PlayRandomEntry();
    EXPECT_EQ(host.events, (std::vector<std::string>{"stop", "pause at 0"}));
}

TEST_F(PlaylistTest, RandomPlayOpensTheDrawnEntryEvenWhenItsTitleIsThePlayingOnes) {
    // Regression: the drawn index was made current before starting it, so an
    // entry named like the playing one was taken for it and never opened.
    state.playlist.Shuffle = true;
    // Two entries share the title same.mp3 but lie in different folders.
    list.OpenMediaPath("C:\\x\\same.mp3");
    list.OpenMediaPath("C:\\y\\same.mp3");
    EntriesAfterEnds(list, state, 2);
    // The second entry is opened exactly once, not skipped as if it were the one playing.
    EXPECT_EQ(std::count(host.loaded.begin(), host.loaded.end(), "C:\\y\\same.mp3"), 1);
    host.events.clear();
    EntriesAfterEnds(list, state, 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"stop", "pause at 0"}));
}

TEST_F(PlaylistTest, ListsLongerThanAThousandEntriesShuffleThroughEveryEntryOnce) {
    const int n = 1500;
    state.playlist.Shuffle = true;
    OpenNumbered(n);
    // Every one of the 1500 entries must be drawn once, including index 1499.
    const std::set<int> drawn = Distinct(EntriesAfterEnds(list, state, n));
    EXPECT_EQ(drawn.size(), static_cast<size_t>(n));
    EXPECT_EQ(*drawn.rbegin(), n - 1);
    EXPECT_TRUE(list.Played().IsSet(n - 1));
    list.ResetPlayedFlags();
    EXPECT_FALSE(list.Played().IsSet(n - 1));
    // The flags must keep at least one slot past the last entry.
    EXPECT_GE(list.Played().Size(), n + 1);
}

TEST(IsPlayableName, PlaylistsProgramsAndNothingAreNotMedia) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\m\\a.mp3", true},
        {"C:\\m\\list.m3u", false},
        {"C:\\m\\list.m3u8", false},
        {"C:\\m\\LIST.M3U8", true},  // case matters here: the opening takes it as a list
        {"C:\\m\\setup.exe", false},
        {"", false},
        {"ab", true},
        {"C:\\m\\SETUP.EXE", true},
    };
    // In these cases, only lowercase .m3u, .m3u8 and .exe endings and the empty path count as not
    // playable. Capitalised forms and "ab" count as playable.
    for (const auto& [path, playable] : cases) EXPECT_EQ(IsPlayableName(path), playable) << path;
}

TEST_F(PlaylistTest, ADroppedListEndsTheDropAndProgramsAreSkipped) {
    host.files["C:\\l\\list.M3U"] = "C:\\m\\b.mp3\r\n";
    host.files["C:\\m\\b.mp3"] = "";
    // a is added, and list.M3U is read and adds b. The list ends the drop, so c is never added,
    // giving "ab".
    list.AddDroppedFiles({"C:\\m\\a.mp3", "C:\\l\\list.M3U", "C:\\m\\c.mp3"});
    EXPECT_EQ(Titles(), "ab");
    host.files["C:\\l\\list.m3u8"] = "C:\\m\\b.mp3\r\n";
    list.AddDroppedFiles({"C:\\l\\list.m3u8", "C:\\m\\c.mp3"});
    EXPECT_EQ(Titles(), "abb");
    // The later drops leave the first opened file, a.mp3, in OpenPath and OpenFileTitle.
    EXPECT_EQ(state.media.OpenPath, "C:\\m\\a.mp3");
    EXPECT_EQ(state.media.OpenFileTitle, "a.mp3");
    // prog.exe is skipped and d.mp3 is still added. An empty drop adds nothing.
    list.AddDroppedFiles({"C:\\m\\prog.exe", "C:\\m\\d.mp3"});
    EXPECT_EQ(Titles(), "abbd");
    list.AddDroppedFiles({});
    EXPECT_EQ(list.Count(), 4);
}

}  // namespace
}  // namespace tivolane
