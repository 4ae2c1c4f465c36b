#include "engine/display/ObjectArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace engine::display::object_arena {

namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kMaxLines = 64;
// Address space only: pages are backed when first touched. A 32-bit process has little of it.
constexpr std::size_t kRegionBytes = std::size_t(1) << (sizeof(void*) >= 8 ? 30 : 26);
constexpr std::size_t kRegionLines = kRegionBytes / kLine;

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised, so allocations made before any constructor runs find it ready.
struct Arena {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    bool tried = false;
    // Set once, before any block of the region is handed out; read without the hold.
    std::atomic<char*> base = nullptr;
    std::atomic<char*> end = nullptr;
    char* next = nullptr;
    // The size in lines of the block starting at each line, for the unsized release.
    uint8_t* lines = nullptr;
    FreeBlock* free[kMaxLines + 1] = {};
};

constinit Arena gArena;

class Hold {
public:
    Hold()
    {
        while (gArena.busy.test_and_set(std::memory_order_acquire)) { }
    }
    ~Hold() { gArena.busy.clear(std::memory_order_release); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

void* reserve(std::size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

// Under the hold. A region that cannot be reserved leaves every block to the C library.
void open()
{
    gArena.tried = true;
    // One huge page more, to start the region on one.
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    char* raw = static_cast<char*>(reserve(kRegionBytes + kHugePage));
    auto* lines = static_cast<uint8_t*>(reserve(kRegionLines));
    if (!raw || !lines) {
        if (raw)
            munmap(raw, kRegionBytes + kHugePage);
        if (lines)
            munmap(lines, kRegionLines);
        return;
    }
    char* base = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
    // Without huge pages the region still packs the objects.
    madvise(base, kRegionBytes, MADV_HUGEPAGE);
    gArena.next = base;
    gArena.lines = lines;
    gArena.end.store(base + kRegionBytes, std::memory_order_release);
    gArena.base.store(base, std::memory_order_release);
}

void* fromRegion(std::size_t count)
{
    Hold hold;
    if (!gArena.tried)
        open();
    if (FreeBlock* block = gArena.free[count]) {
        gArena.free[count] = block->next;
        return block;
    }
    char* base = gArena.base.load(std::memory_order_relaxed);
    if (!base || static_cast<std::size_t>(gArena.end.load(std::memory_order_relaxed) - gArena.next) < count * kLine)
        return nullptr;
    char* p = gArena.next;
    gArena.next += count * kLine;
    gArena.lines[static_cast<std::size_t>(p - base) / kLine] = static_cast<uint8_t>(count);
    return p;
}

}

void* allocate(std::size_t size, std::align_val_t align)
{
    const auto alignment = static_cast<std::size_t>(align);
    if (alignment == kLine && size <= kMaxLines * kLine) {
        const std::size_t count = size == 0 ? 1 : (size + kLine - 1) / kLine;
        if (void* p = fromRegion(count))
            return p;
    }
    void* p = nullptr;
    if (posix_memalign(&p, alignment < sizeof(void*) ? sizeof(void*) : alignment, size == 0 ? 1 : size) != 0)
        throw std::bad_alloc();
    return p;
}

bool holds(const void* p) noexcept
{
    const char* base = gArena.base.load(std::memory_order_acquire);
    const char* c = static_cast<const char*>(p);
    return base && c >= base && c < gArena.end.load(std::memory_order_relaxed);
}

std::size_t freeBlocks(std::size_t size) noexcept
{
    if (size > kMaxLines * kLine)
        return 0;
    const std::size_t count = size == 0 ? 1 : (size + kLine - 1) / kLine;
    Hold hold;
    std::size_t n = 0;
    for (const FreeBlock* block = gArena.free[count]; block; block = block->next)
        ++n;
    return n;
}

void release(void* p) noexcept
{
    if (!p)
        return;
    if (!holds(p)) {
        std::free(p);
        return;
    }
    Hold hold;
    const char* base = gArena.base.load(std::memory_order_relaxed);
    const std::size_t count = gArena.lines[static_cast<std::size_t>(static_cast<char*>(p) - base) / kLine];
    auto* block = static_cast<FreeBlock*>(p);
    block->next = gArena.free[count];
    gArena.free[count] = block;
}

}
