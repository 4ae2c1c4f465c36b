/*
 * Hands out fixed-size slots cut from 64 KB chunks, with one free list and one current chunk per
 * size class, all touched by the owner thread alone and so without locks. The one meeting point
 * between threads is a linked list, givenElsewhere, onto which other threads push released slots;
 * the owner detaches it whole and sorts the slots back into their classes.
 */
#include "runtime/ObjectSlab.h"

#include <atomic>

namespace runtime::slab {

namespace {

constexpr std::size_t kClasses = kLargestSlot / kLine;

// A slot given back: its class travels with it, since a slot given on another thread reaches
// the owner through one list of every class.
struct FreeSlot {
    FreeSlot* next;
    std::size_t sizeClass;
};

// The first line of each chunk, so that every chunk stays reachable.
struct ChunkHeader {
    ChunkHeader* next;
};

struct SizeClass {
    FreeSlot* freeSlots = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

// Trivially destroyed, so objects released while the process ends still find it.
struct Slots {
    std::atomic<bool> claimed { false };
    std::atomic<FreeSlot*> givenElsewhere { nullptr };
    SizeClass classes[kClasses] {};
    ChunkHeader* chunks = nullptr;
    std::size_t chunkBytes = 0;
    std::size_t slotsInUse = 0;
};

constinit Slots gSlots;

enum class Role : unsigned char { Unknown, Owner, Other };
constinit thread_local Role tRole = Role::Unknown;

// 1 to 64 bytes give class 0, 65 gives 1 and 2048 gives 31, the last. Zero would wrap to a huge
// index, which is why fits() refuses it.
std::size_t classOf(std::size_t bytes) { return (bytes + kLine - 1) / kLine - 1; }

void putBack(FreeSlot* slot)
{
    SizeClass& sizeClass = gSlots.classes[slot->sizeClass];
    slot->next = sizeClass.freeSlots;
    sizeClass.freeSlots = slot;
    // A slot released on another thread counts as in use until the owner collects it here.
    --gSlots.slotsInUse;
}

void takeGivenElsewhere()
{
    FreeSlot* slot = gSlots.givenElsewhere.exchange(nullptr, std::memory_order_acquire);
    while (slot) {
        FreeSlot* next = slot->next;
        putBack(slot);
        slot = next;
    }
}

}

bool onOwnerThread()
{
    // The exchange lets exactly one thread see false; the answer is then kept per thread, so later
    // calls touch no shared state.
    if (tRole == Role::Unknown)
        tRole = gSlots.claimed.exchange(true, std::memory_order_relaxed) ? Role::Other : Role::Owner;
    return tRole == Role::Owner;
}

void* take(std::size_t bytes)
{
    const std::size_t index = classOf(bytes);
    SizeClass& sizeClass = gSlots.classes[index];
    // A relaxed look is enough, since the exchange that takes the list does the acquiring.
    if (!sizeClass.freeSlots && gSlots.givenElsewhere.load(std::memory_order_relaxed))
        takeGivenElsewhere();
    if (FreeSlot* slot = sizeClass.freeSlots) {
        sizeClass.freeSlots = slot->next;
        ++gSlots.slotsInUse;
        return slot;
    }
    const std::size_t slotBytes = (index + 1) * kLine;
    // Also true for a class without a chunk, where both pointers are null. What remains of the old
    // chunk is left unused: after the header line, 2048-byte slots fill 31 places and leave 1984
    // bytes.
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < slotBytes) {
        char* chunk = static_cast<char*>(::operator new(kChunkBytes, std::align_val_t(kLine)));
        auto* header = reinterpret_cast<ChunkHeader*>(chunk);
        header->next = gSlots.chunks;
        gSlots.chunks = header;
        gSlots.chunkBytes += kChunkBytes;
        sizeClass.next = chunk + kLine;
        sizeClass.end = chunk + kChunkBytes;
    }
    void* slot = sizeClass.next;
    sizeClass.next += slotBytes;
    ++gSlots.slotsInUse;
    return slot;
}

void give(void* slot, std::size_t bytes) noexcept
{
    // The link is written over the released object's own bytes, so the object must already be
    // destroyed.
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->sizeClass = classOf(bytes);
    if (tRole == Role::Owner) {
        putBack(freed);
        return;
    }
    FreeSlot* head = gSlots.givenElsewhere.load(std::memory_order_relaxed);
    do {
        // A failed exchange reloads head, so the link is set again on each try. Release publishes
        // the link and the class to the owner's acquire.
        freed->next = head;
    } while (!gSlots.givenElsewhere.compare_exchange_weak(head, freed, std::memory_order_release, std::memory_order_relaxed));
}

Figures figures()
{
    if (!onOwnerThread())
        return {};
    takeGivenElsewhere();
    return { gSlots.chunkBytes, gSlots.slotsInUse };
}

}
