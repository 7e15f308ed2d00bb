// The index of who is inside which trigger: a collider that leaves takes
// exactly its own pairs with it, from either side, however many others there are.
#include <gtest/gtest.h>

#include "platform/physics/TriggerOverlaps.h"

namespace sb::physics {
namespace {

using Pairs = std::vector<TriggerOverlaps::Pair>;

TEST(TriggerOverlaps, ALeavingColliderTakesOnlyItsOwnPairsFromBothSides) {
    TriggerOverlaps inside;
    // A crowd of 1,000 colliders in trigger 1; collider 7 is also a trigger holding 2000 and 2001.
    for (ColliderId other = 2; other < 1002; ++other) inside.Insert(1, other);
    inside.Insert(7, 2001);
    inside.Insert(7, 2000);
    Pairs gone;
    inside.TakeAllOf(7, gone);
    EXPECT_EQ(gone, (Pairs{{1, 7}, {7, 2000}, {7, 2001}}));
    EXPECT_FALSE(inside.Contains(1, 7));
    EXPECT_FALSE(inside.Contains(7, 2000));
    EXPECT_TRUE(inside.Contains(1, 6));
    EXPECT_TRUE(inside.Contains(1, 8));
    inside.TakeAllOf(2000, gone);
    EXPECT_TRUE(gone.empty()) << "its pair went with collider 7";
    inside.TakeAllOf(1, gone);
    EXPECT_EQ(gone.size(), 999u);
    inside.TakeAllOf(500, gone);
    EXPECT_TRUE(gone.empty());
}

TEST(TriggerOverlaps, TwoTriggersInsideEachOtherAreTwoPairs) {
    TriggerOverlaps inside;
    EXPECT_TRUE(inside.Insert(3, 4));
    EXPECT_TRUE(inside.Insert(4, 3));
    EXPECT_FALSE(inside.Insert(4, 3)) << "already inside";
    EXPECT_TRUE(inside.Erase(3, 4));
    EXPECT_FALSE(inside.Erase(3, 4));
    EXPECT_TRUE(inside.Contains(4, 3)) << "the other way round stays";
    Pairs gone;
    inside.TakeAllOf(3, gone);
    EXPECT_EQ(gone, (Pairs{{4, 3}}));
    inside.TakeAllOf(4, gone);
    EXPECT_TRUE(gone.empty());
}

TEST(TriggerOverlaps, EnteringAgainAfterLeavingIsANewPair) {
    TriggerOverlaps inside;
    inside.Insert(1, 2);
    Pairs gone;
    inside.TakeAllOf(2, gone);
    EXPECT_TRUE(inside.Insert(1, 2));
    inside.TakeAllOf(1, gone);
    EXPECT_EQ(gone, (Pairs{{1, 2}}));
}

}  // namespace
}  // namespace sb::physics
