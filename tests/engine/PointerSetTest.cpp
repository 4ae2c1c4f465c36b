#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/utils/PointerSet.h"

using engine::utils::PointerSet;

// Inserting and erasing in a shuffled order, against the standard set: erasing shifts entries
// back across collisions and across the end of the table, which a wrong shift loses or hides.
TEST(PointerSet, AgreesWithAnOrderedSetThroughGrowthAndErasure)
{
    std::vector<int> storage(2000);
    std::mt19937 random(7);
    PointerSet<int> set;
    std::set<const int*> reference;
    for (int round = 0; round < 20000; ++round) {
        const int* p = &storage[random() % storage.size()];
        if (random() % 3 == 0) {
            EXPECT_EQ(set.erase(p), reference.erase(p) == 1);
        } else {
            EXPECT_EQ(set.insert(p), reference.insert(p).second);
        }
        ASSERT_EQ(set.size(), reference.size());
    }
    for (const int& value : storage)
        EXPECT_EQ(set.contains(&value), reference.count(&value) == 1);
    for (const int* p : reference)
        EXPECT_TRUE(set.erase(p));
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.insert(nullptr));
    EXPECT_FALSE(set.erase(&storage[0]));
}
