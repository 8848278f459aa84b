/*
 * Checks that ItemStore appends items in order, reports its last index as the count minus one,
 * empties on Reset, and refuses any item past index 32767.
 */
#include "menucontrol/item_store.h"

#include <gtest/gtest.h>

namespace kivmenu {
namespace {

MenuItem Item(const wchar_t* caption, int16_t retour) {
    MenuItem item;
    item.caption = caption;
    item.retour = retour;
    return item;
}

TEST(MenuItemStore, AppendsResetsAndCountsFromMinusOne) {
    ItemStore store;
    EXPECT_EQ(store.LastIndex(), -1);
    ASSERT_TRUE(store.Add(Item(L"a", 1)));
    ASSERT_TRUE(store.Add(Item(L"b", 2)));
    EXPECT_EQ(store.LastIndex(), 1);
    EXPECT_EQ(store.At(1).caption, L"b");
    store.Reset();
    EXPECT_EQ(store.LastIndex(), -1);
    EXPECT_EQ(store.Count(), 0);
    ASSERT_TRUE(store.Add(Item(L"c", 3)));
    EXPECT_EQ(store.At(0).retour, 3);
    // At checks its bounds and throws std::out_of_range.
    EXPECT_THROW(store.At(1), std::out_of_range);  // the old second item is gone
}

TEST(MenuItemStore, RefusesTheItemAfterIndex32767) {
    ItemStore store;
    for (int i = 0; i <= 32767; ++i) ASSERT_TRUE(store.Add(Item(L"", 0)));
    EXPECT_EQ(store.LastIndex(), 32767);
    // The 32769th item is refused, and the store keeps its last item unchanged.
    EXPECT_FALSE(store.Add(Item(L"one too many", 9)));
    EXPECT_EQ(store.LastIndex(), 32767);
    EXPECT_EQ(store.At(32767).retour, 0);
}

}  // namespace
}  // namespace kivmenu
