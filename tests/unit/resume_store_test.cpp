// The store of kept places: what it reads back and what it removes, its
// bound of 500 and the order in which places make room, files changed since.
#include "player/playback/resume_store.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/resume_values.h"

namespace tivolane {
namespace {

FileIdentity File(int n, uint64_t size = 1000, uint64_t lastWrite = 7) {
    return {"C:\\films\\" + std::to_string(n) + ".avi", size, lastWrite};
}

TEST(ResumeStore, ReadsBackOnlyWhatItWrites) {
    const KeptPlace place{{"C:\\a b\\ça.avi", 123456789012, 133000000000000000}, 120250, 41};
    EXPECT_EQ(KeptPlaceText(place), "120250|123456789012|133000000000000000|41|C:\\a b\\ça.avi");
    const std::optional<KeptPlace> back = ParseKeptPlace(KeptPlaceText(place));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->file, place.file);
    EXPECT_EQ(back->milliseconds, 120250u);
    EXPECT_EQ(back->order, 41u);

    const char* notOurs[] = {
        "",
        "abc|1|2|3|C:\\a.avi",  // a position that is no number
        "1.5|1|2|3|C:\\a.avi",  // nor a fraction
        "-5|1|2|3|C:\\a.avi",   // nor signed
        "+5|1|2|3|C:\\a.avi",
        " 5|1|2|3|C:\\a.avi",                    // nor with a blank
        "05|1|2|3|C:\\a.avi",                    // nor with a leading zero
        "5|x|2|3|C:\\a.avi",                     // a size that is no number
        "5|1|2e3|3|C:\\a.avi",                   // a time that is no number
        "5|1|2||C:\\a.avi",                      // an empty order
        "5|1|2|4611686018427387904|C:\\a.avi",   // an order beyond counting
        "5|18446744073709551616|2|3|C:\\a.avi",  // more than 64 bits
        "5|1|2|3|",                              // no path
        "5|1|2|3",                               // a field missing
        "120000",
    };
    for (const char* text : notOurs) EXPECT_FALSE(ParseKeptPlace(text)) << '"' << text << '"';

    const struct {
        const char* name;
        std::optional<int> slot;
    } names[] = {{"0", 0},
                 {"499", 499},
                 {"500", std::nullopt},
                 {"01", std::nullopt},
                 {"-1", std::nullopt},
                 {"", std::nullopt},
                 {"x", std::nullopt},
                 {"1 ", std::nullopt}};
    for (const auto& n : names) EXPECT_EQ(ParseSlotName(n.name), n.slot) << '"' << n.name << '"';
}

TEST(ResumeStore, ValuesItDidNotWriteAreIgnoredAndRemovedAtItsFirstUse) {
    testing::MemoryResumeValues values;
    values.values = {
        {"3", KeptPlaceText({File(1), 90000, 5})},
        {"7", KeptPlaceText({File(2), 60000, 2})},
        {"8", KeptPlaceText({File(2), 70000, 9})},  // the same path kept later: this one counts
        {"9", "ninety seconds"},
        {"10", std::nullopt},  // not text
        {"600", KeptPlaceText({File(3), 60000, 3})},
        {"Position", "120"},
    };
    ResumeStore store(values);
    EXPECT_EQ(values.reads, 0) << "nothing is read before it is needed";
    EXPECT_EQ(store.Find(File(1)), 90.0);
    EXPECT_EQ(store.Find(File(2)), 70.0);
    EXPECT_EQ(store.Find(File(3)), std::nullopt);
    EXPECT_EQ(values.reads, 1);
    EXPECT_EQ(values.removals, 5);
    EXPECT_EQ(values.values.size(), 2u);
    EXPECT_TRUE(values.values.contains("3") && values.values.contains("8"));
    EXPECT_EQ(values.writes, 0) << "reading writes nothing";
}

TEST(ResumeStore, AFileChangedSinceStartsAfreshInTheSameSlot) {
    testing::MemoryResumeValues values;
    ResumeStore store(values);
    store.Keep(File(1), 120.0);
    const struct {
        FileIdentity file;
        bool found;
    } cases[] = {{File(1), true},
                 {File(1, 1001), false},     // another size
                 {File(1, 1000, 8), false},  // written since
                 {{"C:\\films\\1.AVI", 1000, 7}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(store.Find(c.file).has_value(), c.found)
            << c.file.path << " " << c.file.size << " " << c.file.lastWrite;

    store.Keep(File(1, 1000, 8), 200.0);
    EXPECT_EQ(values.values.size(), 1u) << "the changed file's place replaces the old one";
    EXPECT_EQ(store.Find(File(1, 1000, 8)), 200.0);
    EXPECT_EQ(store.Find(File(1)), std::nullopt);

    const int removals = values.removals;
    store.Forget(File(2).path);
    EXPECT_EQ(values.removals, removals) << "nothing kept, nothing removed";
    store.Forget(File(1).path);
    EXPECT_EQ(values.removals, removals + 1);
    EXPECT_TRUE(values.values.empty());
}

TEST(ResumeStore, HoldsFiveHundredAndTheLeastRecentlyKeptMakesRoom) {
    testing::MemoryResumeValues values;
    ResumeStore store(values);
    for (int n = 0; n < kResumeCapacity; ++n) store.Keep(File(n), 100.0 + n);
    EXPECT_EQ(values.values.size(), 500u);
    store.Keep(File(0), 50.0);  // used again: now the most recent
    store.Keep(File(500), 60.0);
    store.Keep(File(501), 61.0);
    EXPECT_EQ(values.values.size(), 500u) << "never past its bound";
    EXPECT_EQ(values.writes, 503) << "one write per place kept";
    EXPECT_EQ(values.removals, 0) << "room is made by writing over";
    EXPECT_EQ(store.Find(File(0)), 50.0);
    EXPECT_EQ(store.Find(File(1)), std::nullopt);
    EXPECT_EQ(store.Find(File(2)), std::nullopt);
    EXPECT_EQ(store.Find(File(3)), 103.0);
    EXPECT_EQ(store.Find(File(501)), 61.0);

    // The order survives a new start: the store reads it from the values.
    ResumeStore again(values);
    again.Keep(File(502), 62.0);
    EXPECT_EQ(again.Find(File(3)), std::nullopt);
    EXPECT_EQ(again.Find(File(4)), 104.0);
    EXPECT_EQ(again.Find(File(0)), 50.0);
}

TEST(ResumeStore, ClearForgetsEveryPlace) {
    testing::MemoryResumeValues values;
    ResumeStore store(values);
    store.Keep(File(1), 120.0);
    store.Keep(File(2), 130.0);
    store.Clear();
    EXPECT_TRUE(values.values.empty());
    EXPECT_EQ(store.Find(File(1)), std::nullopt);
    store.Keep(File(3), 140.0);
    EXPECT_EQ(values.values.size(), 1u);
}

}  // namespace
}  // namespace tivolane
