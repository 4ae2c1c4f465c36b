#pragma once

#include <malloc.h>

// Decoding benchmarks free a whole tree each iteration; glibc would hand that memory back to
// the system and fault it in again on the next one, which times the kernel, not the decoder.
// A long-running client keeps its heap, so the benchmarks keep it too.
inline void keepHeap()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}
