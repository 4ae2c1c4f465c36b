#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/Object.h"
#include "runtime/ObjectSlab.h"

using namespace runtime;

namespace {

// Kinds of their own size, so that no other test's given-back slots are reused in theirs.
template <std::size_t Bytes>
struct Slotted : Object {
    static constexpr bool kMadeInSlots = true;
    std::array<char, Bytes> payload {};
};

struct Plain : Object {
    std::array<char, 200> payload {};
};

template <class T>
std::uintptr_t address(const Ref<T>& object)
{
    return reinterpret_cast<std::uintptr_t>(object.get());
}

class ObjectSlab : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slab::onOwnerThread()) << "the test thread made the first slotted object"; }
};

}

TEST_F(ObjectSlab, ObjectsMadeInTurnLieOneAfterAnotherAndOthersUseTheHeap)
{
    const auto before = slab::figures();
    std::vector<Ref<Slotted<900>>> line;
    for (int i = 0; i < 40; ++i)
        line.push_back(make<Slotted<900>>());
    EXPECT_EQ(slab::figures().slotsInUse, before.slotsInUse + 40);
    // The same stride between each pair, a whole number of cache lines: a line through memory.
    std::map<std::intptr_t, int> strides;
    for (size_t i = 1; i < line.size(); ++i)
        ++strides[std::intptr_t(address(line[i]) - address(line[i - 1]))];
    const std::intptr_t stride = std::max_element(strides.begin(), strides.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    EXPECT_GE(stride, std::intptr_t(sizeof(Slotted<900>)));
    EXPECT_EQ(stride % std::intptr_t(slab::kLine), 0);
    size_t breaks = 0;
    for (size_t i = 1; i < line.size(); ++i)
        breaks += std::intptr_t(address(line[i]) - address(line[i - 1])) != stride;
    EXPECT_LE(breaks, line.size() * std::size_t(stride) / slab::kChunkBytes + 1) << "a line broken only where a chunk is full";
    for (const auto& object : line)
        EXPECT_EQ(object->selfRef(), object) << "a slotted object lends a strong reference to itself";

    // Kinds that do not ask for slots, and sizes beyond the largest slot, come from the heap.
    auto plain = make<Plain>();
    auto large = make<Slotted<slab::kLargestSlot>>();
    EXPECT_EQ(slab::figures().slotsInUse, before.slotsInUse + 40);
    line.clear();
    EXPECT_EQ(slab::figures().slotsInUse, before.slotsInUse);
}

TEST_F(ObjectSlab, ObjectsMadeAndDroppedInTurnsReuseTheirSlots)
{
    std::vector<Ref<Slotted<1100>>> held;
    for (int i = 0; i < 500; ++i)
        held.push_back(make<Slotted<1100>>());
    const auto grown = slab::figures();
    held.clear();
    EXPECT_EQ(slab::figures().chunkBytes, grown.chunkBytes);
    EXPECT_EQ(slab::figures().slotsInUse, grown.slotsInUse - 500);
    // Turns of making and dropping, a page opened and closed many times, stay in those slots.
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 500; ++i)
            held.push_back(make<Slotted<1100>>());
        held.erase(held.begin() + round % 7, held.end());
    }
    EXPECT_EQ(slab::figures().chunkBytes, grown.chunkBytes);
    held.clear();
    EXPECT_EQ(slab::figures().slotsInUse, grown.slotsInUse - 500);
}

// A weak reference holds the object's slot (its counts live there), so no later object takes it
// while the reference can still be asked; a lifetime token never names a later object.
TEST_F(ObjectSlab, AWeakReferenceAndATokenOutliveTheirObjectSafely)
{
    auto object = make<Slotted<1300>>();
    const auto firstAddress = address(object);
    WeakRef<Slotted<1300>> weak = object;
    const auto token = object->lifetimeToken();
    object.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(token.expired());

    auto whileWeakHeld = make<Slotted<1300>>();
    EXPECT_NE(address(whileWeakHeld), firstAddress);
    EXPECT_EQ(weak.lock(), nullptr);

    weak.reset();
    auto inTheFreedSlot = make<Slotted<1300>>();
    EXPECT_EQ(address(inTheFreedSlot), firstAddress) << "the slot went back once nothing referred to it";
    EXPECT_FALSE(sameLifetime(token, inTheFreedSlot->lifetimeToken()));
    EXPECT_TRUE(token.expired());
}

TEST_F(ObjectSlab, ObjectsOfAnotherThreadUseTheHeapAndSlotsGivenThereComeBack)
{
    const auto before = slab::figures();
    // Made on another thread: from the heap, and released anywhere.
    Ref<Slotted<1500>> madeElsewhere;
    std::thread([&] {
        EXPECT_FALSE(slab::onOwnerThread());
        madeElsewhere = make<Slotted<1500>>();
    }).join();
    ASSERT_NE(madeElsewhere, nullptr);
    EXPECT_EQ(slab::figures().slotsInUse, before.slotsInUse);
    madeElsewhere.reset();

    // Made here and released on other threads: the owner takes the slots back and reuses them.
    std::vector<Ref<Slotted<1500>>> objects;
    for (int i = 0; i < 64; ++i)
        objects.push_back(make<Slotted<1500>>());
    const auto lastAddress = address(objects.back());
    std::vector<std::thread> releasers;
    for (int t = 0; t < 4; ++t) {
        std::vector<Ref<Slotted<1500>>> share(objects.begin() + t * 16, objects.begin() + (t + 1) * 16);
        releasers.emplace_back([share = std::move(share)]() mutable { share.clear(); });
    }
    objects.clear();
    for (auto& releaser : releasers)
        releaser.join();
    EXPECT_EQ(slab::figures().slotsInUse, before.slotsInUse);
    const auto chunks = slab::figures().chunkBytes;
    std::vector<Ref<Slotted<1500>>> again;
    for (int i = 0; i < 64; ++i)
        again.push_back(make<Slotted<1500>>());
    EXPECT_EQ(slab::figures().chunkBytes, chunks);
    bool reused = false;
    for (const auto& object : again)
        reused = reused || address(object) == lastAddress;
    EXPECT_TRUE(reused);
}
