#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/display/ObjectArena.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

using namespace engine::display;
namespace arena = engine::display::object_arena;

namespace {

constexpr auto kLine = std::align_val_t(64);

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// A sanitizer build keeps its own allocator for every object.
#if defined(__SANITIZE_ADDRESS__)
#define skipUnderSanitizer() GTEST_SKIP() << "the sanitizer's allocator serves every object"
#else
#define skipUnderSanitizer() (void)0
#endif

}

// What the walk over a container relies on: objects made one after another lie one after
// another at their own size, with nothing between them. Blocks of their size that earlier
// tests freed would be taken first, wherever they lie: they are held until the end.
TEST(ObjectArena, QuadsMadeInTurnLieAtOneStepOfTheirSize)
{
    skipUnderSanitizer();
    // The shared pointer's counts take the line before each object.
    constexpr size_t kBlock = sizeof(Quad) + 64;
    std::vector<void*> freedBefore(arena::freeBlocks(kBlock));
    for (void*& block : freedBefore)
        block = arena::allocate(kBlock, kLine);
    ASSERT_EQ(arena::freeBlocks(kBlock), 0u);

    std::vector<runtime::Ref<Quad>> quads;
    for (int i = 0; i < 64; ++i)
        quads.push_back(runtime::make<Quad>(10, 10));
    for (const auto& image : quads) {
        ASSERT_TRUE(arena::holds(image.get()));
        EXPECT_EQ(address(image.get()) % 64, 0u);
    }
    std::set<uintptr_t> steps;
    for (size_t i = 1; i < quads.size(); ++i)
        steps.insert(address(quads[i].get()) - address(quads[i - 1].get()));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(*steps.begin(), kBlock);
    for (void* block : freedBefore)
        arena::release(block);
}

// Of sizes no object of the program has, so that no block freed before is taken here.
TEST(ObjectArena, FreedBlockIsTakenByTheNextOfItsSizeOnly)
{
    skipUnderSanitizer();
    void* a = arena::allocate(37 * 64 - 10, kLine);
    void* b = arena::allocate(37 * 64, kLine);
    ASSERT_TRUE(arena::holds(a));
    EXPECT_EQ(address(b) - address(a), 37u * 64);
    arena::release(a);
    // Another size does not take it (its block would not fit or would waste it).
    void* small = arena::allocate(36 * 64, kLine);
    EXPECT_NE(small, a);
    void* again = arena::allocate(37 * 64 - 63, kLine);
    EXPECT_EQ(again, a);
    for (void* p : { b, small, again })
        arena::release(p);
}

// Other alignments, sizes past 4 KB and a zero size are served and released like any block.
TEST(ObjectArena, BlocksOutsideItsRangeComeFromTheCLibrary)
{
    skipUnderSanitizer();
    struct Case {
        size_t size;
        std::align_val_t align;
        bool inRegion;
    };
    const Case cases[] = {
        { 100, std::align_val_t(32), false },
        { 100, std::align_val_t(128), false },
        { 4096, kLine, true },
        { 4097, kLine, false },
        { 0, kLine, true },
        { 1 << 20, kLine, false },
    };
    for (const Case& c : cases) {
        void* p = arena::allocate(c.size, c.align);
        ASSERT_NE(p, nullptr) << c.size;
        EXPECT_EQ(address(p) % static_cast<size_t>(c.align), 0u) << c.size;
        EXPECT_EQ(arena::holds(p), c.inRegion) << c.size;
        std::memset(p, 0xAB, c.size);
        arena::release(p);
    }
    arena::release(nullptr);
}

TEST(ObjectArena, ThreadsMakingAndFreeingObjectsNeverShareABlock)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<std::vector<runtime::Ref<Sprite>>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&kept, t] {
            for (int i = 0; i < kRounds; ++i) {
                auto sprite = runtime::make<Sprite>();
                sprite->setX(t * kRounds + i);
                // Every other one is freed at once, so blocks are reused across threads.
                if (i % 2 == 0)
                    kept[static_cast<size_t>(t)].push_back(std::move(sprite));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::set<const Sprite*> seen;
    for (int t = 0; t < kThreads; ++t) {
        for (size_t i = 0; i < kept[static_cast<size_t>(t)].size(); ++i) {
            const Sprite* sprite = kept[static_cast<size_t>(t)][i].get();
            EXPECT_TRUE(seen.insert(sprite).second);
            EXPECT_EQ(sprite->x(), t * kRounds + 2 * static_cast<int>(i));
        }
    }
}
