// FlatMap against the standard map, and its buffer.
#include "core/flat_map.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace velto {
namespace {

enum class Code : int32_t {};

// Every lookup of every key that was ever used agrees, not only those that are in the map.
void ExpectSame(const FlatMap<Code, int>& map, const std::unordered_map<int32_t, int*>& plain,
                std::span<const int32_t> used) {
    ASSERT_EQ(map.count, std::ssize(plain));
    for (const int32_t key : used) {
        const auto found = plain.find(key);
        ASSERT_EQ(FlatMapFind(map, Code{key}), found == plain.end() ? nullptr : found->second) << key;
    }
}

struct Work {
    int32_t keyRange;  // how many keys there are
    int32_t step;      // between keys
    int turns;
};

// Few distinct keys crowd the slots and make erasures move long runs back, across the end of the buffer; keys
// that are all multiples of a power of two share the first slot of their runs; many distinct keys make the map
// grow while it holds the neighbours of erased ones.
TEST(FlatMap, AgreesWithTheStandardMapOnRandomWork) {
    int values[8] = {};
    for (const Work& work :
         {Work{40, 1, 20000}, Work{400, 64, 40000}, Work{3000, 1, 60000}, Work{INT32_MAX, 1, 30000}}) {
        SCOPED_TRACE(work.keyRange);
        std::mt19937 random(static_cast<uint32_t>(work.keyRange));
        std::uniform_int_distribution<int32_t> keys(-work.keyRange / 2, work.keyRange / 2);
        FlatMap<Code, int> map;
        std::unordered_map<int32_t, int*> plain;
        std::vector<int32_t> used;
        for (int turn = 0; turn < work.turns; ++turn) {
            const int32_t key = keys(random) * work.step;
            int* value = &values[random() % 8];
            used.push_back(key);
            switch (random() % 4) {
                case 0: {
                    int** entry = FlatMapFindOrInsert(map, Code{key}, value);
                    ASSERT_TRUE(entry);
                    EXPECT_EQ(*entry, plain.try_emplace(key, value).first->second);
                    break;
                }
                case 1:
                    ASSERT_TRUE(FlatMapSet(map, Code{key}, value));
                    plain[key] = value;
                    break;
                default:
                    EXPECT_EQ(FlatMapErase(map, Code{key}), plain.erase(key) == 1);
            }
            if (turn % 997 == 0) ExpectSame(map, plain, used);
        }
        ExpectSame(map, plain, used);
        for (const int32_t key : used) FlatMapErase(map, Code{key});
        EXPECT_EQ(map.count, 0);
        EXPECT_EQ(FlatMapFind(map, Code{used.front()}), nullptr);
    }
}

TEST(FlatMap, KeepsItsSlotsInOneCountedBuffer) {
    const ArrayCounters before = ArrayLiveCounters();
    int value = 0;
    {
        FlatMap<int32_t, int> map;
        EXPECT_FALSE(FlatMapErase(map, 1));
        EXPECT_EQ(FlatMapFind(map, 1), nullptr);
        for (int32_t key = 0; key < 10000; ++key) FlatMapSet(map, key, &value);
        EXPECT_EQ(ArrayLiveCounters().buffers, before.buffers + 1);
        EXPECT_LE(map.count * 4, map.slots.count * 3) << "a quarter of the slots stays empty";

        const int32_t slots = map.slots.count;
        EXPECT_TRUE(FlatMapReserve(map, 10000));
        EXPECT_FALSE(FlatMapReserve(map, int64_t{1} << 40));
        EXPECT_EQ(map.slots.count, slots);
        FlatMapClear(map);
        EXPECT_EQ(ArrayLiveCounters().bytes, before.bytes);
        FlatMapSet(map, 7, &value);
        EXPECT_EQ(FlatMapFind(map, 7), &value);
    }
    EXPECT_EQ(ArrayLiveCounters().buffers, before.buffers);
    EXPECT_EQ(ArrayLiveCounters().bytes, before.bytes);
}

}  // namespace
}  // namespace velto
