// DynArray: growth, limits and the live counters.
#include "core/array.h"

#include <gtest/gtest.h>

#include "core/ustring.h"

namespace velto {
namespace {

// Copies out only the live items, so a comparison covers their number and order but not the spare
// capacity.
std::vector<int> Items(const DynArray<int>& array) {
    return {array.begin(), array.end()};
}

TEST(Array, GrowsByItsStepOrInProportionAndNeverShrinks) {
    DynArray<int> array;
    array.growthStep = 100;
    ArrayAppend(array, 1);
    // Room for the one item that is needed, plus the step of 100.
    EXPECT_EQ(array.capacity, 101);

    int moves = 0;
    for (int i = 0; i < 100000; ++i) {
        const int32_t before = array.capacity;
        // The argument lies in the very buffer that the append may have to replace.
        ArrayAppend(array, array[0]);
        moves += array.capacity != before;
    }
    // Steps of 100 alone would take nearly 1,000 moves for these appends, so the growth has to be
    // in proportion to the size.
    EXPECT_LT(moves, 25);

    const int* buffer = array.begin();
    ArraySetCount(array, 0);
    ArraySetCount(array, 100000);
    EXPECT_EQ(array.begin(), buffer);
}

TEST(Array, RefusesSizesBeyond32Bits) {
    DynArray<double> array{1.0};
    // INT32_MAX / 8 + 1 doubles take 2^31 bytes, one more than INT32_MAX. 2^32 would become 0 if
    // it were cut to 32 bits.
    for (const int64_t count : {int64_t{-1}, int64_t{INT32_MAX / 8 + 1}, int64_t{1} << 32, INT64_MAX}) {
        EXPECT_FALSE(ArraySetCount(array, count)) << count;
    }
    EXPECT_EQ(array.count, 1);
}

TEST(Array, InsertsRemovesAndReordersWithinItsBounds) {
    DynArray<int> array{1, 2, 3};
    // An insertion is given the number of items before it, here 0 to 3, whereas removals and moves
    // count items from 1.
    EXPECT_EQ(ArrayInsertAt(array, 4, 9), nullptr);
    ArrayRemoveAt(array, 0);
    ArrayRemoveAt(array, 4);
    ArrayInsertAt(array, 1, 9);
    EXPECT_EQ(Items(array), (std::vector{1, 9, 2, 3}));
    ArrayMoveAfter(array, 1, 3);
    EXPECT_EQ(Items(array), (std::vector{9, 2, 1, 3}));
    ArrayMoveAfter(array, 4, 1);
    ArrayRemoveAt(array, 3);
    EXPECT_EQ(Items(array), (std::vector{9, 3, 1}));
}

TEST(Array, CountsEveryBufferUntilItIsReleased) {
    const ArrayCounters before = ArrayLiveCounters();
    {
        UStringList list{u"one", u"two"};
        const UStringList copy = list;
        ArrayRemoveAt(list, 1);
        // Each list holds its own buffer and one for each of its two texts, which makes 6; the
        // removal releases one text.
        EXPECT_EQ(ArrayLiveCounters().buffers, before.buffers + 5);
    }
    EXPECT_EQ(ArrayLiveCounters().buffers, before.buffers);
    EXPECT_EQ(ArrayLiveCounters().bytes, before.bytes);
}

}  // namespace
}  // namespace velto
