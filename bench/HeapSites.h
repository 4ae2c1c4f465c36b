#pragma once

// Live heap blocks by call stack, for finding what a long run keeps, the driver's included.
// The program that includes this (from its one source file) replaces the C library's
// allocation functions with ones that forward to the library's own; once start() has run with
// BENCH_MEMORY_SITES set, they note each block's size, call stack and the epoch it was made
// in. report() prints the blocks made in one epoch and still live, summed by call stack,
// largest first, as file+offset (addr2line -f -C -e FILE OFFSET names them). Off, a block
// costs a test of one flag. Glibc only, and not beside a sanitizer's own allocator.

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define HEAP_SITES 1
#endif

#ifdef HEAP_SITES

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace heap_sites {

constexpr int kDepth = 10;
constexpr size_t kBlocks = size_t(1) << 23;
constexpr size_t kSites = size_t(1) << 18;
// A block whose slot lies further than this is not noted (the table is far larger than the
// blocks live at once, so none is in practice).
constexpr size_t kProbes = 1 << 16;

struct Block {
    uintptr_t address;
    uint32_t size;
    uint16_t epoch;
    uint32_t site;
};
struct Site {
    void* frames[kDepth];
    int depth;
    uint64_t hash;
};

inline Block* gBlocks = nullptr;
inline Site* gSites = nullptr;
inline std::atomic<bool> gOn { false };
inline uint16_t gEpoch = 0;
inline std::mutex gLock;
inline thread_local bool tInside = false;

inline void* mapped(size_t bytes)
{
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

inline uint32_t siteOf(void** frames, int depth)
{
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i)
        hash = (hash ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ull;
    for (size_t i = hash & (kSites - 1), probe = 0;; i = (i + 1) & (kSites - 1), ++probe) {
        if (probe == kSites)
            return uint32_t(hash & (kSites - 1));
        Site& s = gSites[i];
        if (s.depth == 0) {
            std::memcpy(s.frames, frames, sizeof(void*) * depth);
            s.depth = depth;
            s.hash = hash;
            return uint32_t(i);
        }
        if (s.hash == hash)
            return uint32_t(i);
    }
}

inline size_t slotOf(uintptr_t address) { return ((address >> 4) * 11400714819323198485ull) >> (64 - 23); }

// Not inlined, so that the stack seen from here is always this, the allocation function, its caller.
[[gnu::noinline]] inline void noteMade(void* p, size_t size)
{
    if (!p || !gOn.load(std::memory_order_relaxed) || tInside)
        return;
    tInside = true;
    void* frames[kDepth + 2];
    int depth = ::backtrace(frames, kDepth + 2);
    std::lock_guard<std::mutex> hold(gLock);
    uint32_t site = siteOf(frames + 2, std::max(depth - 2, 1));
    size_t i = slotOf(uintptr_t(p));
    for (size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) & (kBlocks - 1)) {
        if (gBlocks[i].address == 0 || gBlocks[i].address == 1 || gBlocks[i].address == uintptr_t(p)) {
            gBlocks[i] = { uintptr_t(p), uint32_t(std::min<size_t>(size, UINT32_MAX)), gEpoch, site };
            break;
        }
    }
    tInside = false;
}

inline void noteFreed(void* p)
{
    if (!p || !gBlocks)
        return;
    std::lock_guard<std::mutex> hold(gLock);
    size_t i = slotOf(uintptr_t(p));
    for (size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) & (kBlocks - 1)) {
        if (gBlocks[i].address == 0)
            return;
        if (gBlocks[i].address == uintptr_t(p)) {
            gBlocks[i].address = 1; // a tombstone keeps later entries of the probe reachable
            return;
        }
    }
}

inline void setEpoch(uint16_t epoch);

inline void start(uint16_t epoch)
{
    if (gBlocks || !std::getenv("BENCH_MEMORY_SITES"))
        return;
    gSites = static_cast<Site*>(mapped(sizeof(Site) * kSites));
    gBlocks = gSites ? static_cast<Block*>(mapped(sizeof(Block) * kBlocks)) : nullptr;
    setEpoch(epoch);
    if (gBlocks)
        gOn = true;
}

inline void setEpoch(uint16_t epoch)
{
    std::lock_guard<std::mutex> hold(gLock);
    gEpoch = epoch;
}

// The blocks made in `epoch` and live now, by call stack, the `top` largest.
inline void report(const std::string& name, uint16_t epoch, size_t top)
{
    if (!gOn)
        return;
    const char* label = name.c_str();
    tInside = true;
    std::vector<std::pair<uint64_t, uint32_t>> bytes; // bytes, site
    std::vector<uint64_t> bySite(kSites, 0), countBySite(kSites, 0);
    uint64_t total = 0;
    {
        std::lock_guard<std::mutex> hold(gLock);
        for (size_t i = 0; i < kBlocks; ++i) {
            const Block& b = gBlocks[i];
            if (b.address > 1 && b.epoch == epoch) {
                bySite[b.site] += b.size;
                countBySite[b.site]++;
                total += b.size;
            }
        }
    }
    for (uint32_t i = 0; i < kSites; ++i)
        if (bySite[i])
            bytes.emplace_back(bySite[i], i);
    std::sort(bytes.rbegin(), bytes.rend());
    std::fprintf(stderr, "sites %s: made in epoch %u and live: %.2f MB\n", label, epoch, double(total) / 1048576);
    for (size_t k = 0; k < bytes.size() && k < top; ++k) {
        const Site& s = gSites[bytes[k].second];
        std::fprintf(stderr, "sites %s %9.1f KB %7llu blocks\n", label, double(bytes[k].first) / 1024,
            static_cast<unsigned long long>(countBySite[bytes[k].second]));
        for (int f = 0; f < s.depth; ++f) {
            Dl_info info {};
            if (::dladdr(s.frames[f], &info) && info.dli_fname)
                std::fprintf(stderr, "    %s+0x%lx %s\n", info.dli_fname,
                    static_cast<unsigned long>(reinterpret_cast<uintptr_t>(s.frames[f]) - reinterpret_cast<uintptr_t>(info.dli_fbase)),
                    info.dli_sname ? info.dli_sname : "");
            else
                std::fprintf(stderr, "    %p\n", s.frames[f]);
        }
    }
    tInside = false;
}

}

extern "C" {
void* malloc(size_t size)
{
    void* p = __libc_malloc(size);
    heap_sites::noteMade(p, size);
    return p;
}
void* calloc(size_t count, size_t size)
{
    void* p = __libc_calloc(count, size);
    heap_sites::noteMade(p, count * size);
    return p;
}
void* realloc(void* old, size_t size)
{
    heap_sites::noteFreed(old);
    void* p = __libc_realloc(old, size);
    heap_sites::noteMade(p, size);
    return p;
}
void free(void* p)
{
    heap_sites::noteFreed(p);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t size)
{
    void* p = __libc_memalign(alignment, size);
    heap_sites::noteMade(p, size);
    return p;
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return 12;
    heap_sites::noteMade(p, size);
    *out = p;
    return 0;
}
}

#else

namespace heap_sites {
inline void start(uint16_t) {}
inline void setEpoch(uint16_t) {}
inline void report(const std::string&, uint16_t, size_t) {}
}

#endif
