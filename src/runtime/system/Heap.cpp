/*
 * Raises two glibc malloc thresholds, so that large freed blocks stay with the process.
 */
#include "runtime/system/Heap.h"

#include <malloc.h>

namespace runtime::system {

void keepHeap()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}
