#pragma once

#include "runtime/system/Heap.h"

// Decoding benchmarks free a whole tree each iteration; a long-running client keeps its heap
// (the game sets this at start-up), so the benchmarks keep it too.
inline void keepHeap() { runtime::system::keepHeap(); }
