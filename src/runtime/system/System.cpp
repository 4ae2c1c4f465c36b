/*
 * Reads the process's resident page count from procfs and turns it into bytes. The three queries
 * share that one figure, and a failed read gives 0.
 */
#include "runtime/system/System.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace runtime::system {

namespace {

double residentBytes()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}

double System::totalMemoryNumber() { return residentBytes(); }

// Capped before the cast, because converting a double beyond the uint32_t range is undefined.
uint32_t System::totalMemory() { return static_cast<uint32_t>(std::min(residentBytes(), 4294967295.0)); }

double System::privateMemory() { return residentBytes(); }

}
