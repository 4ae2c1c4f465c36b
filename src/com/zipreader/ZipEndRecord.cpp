#include "com/zipreader/ZipEndRecord.h"

namespace com::zipreader {

namespace {

uint32_t u16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t u32(const uint8_t* p) { return u16(p) | u16(p + 2) << 16; }

}

void ZipEndRecord::read(const uint8_t* b)
{
    _signature = u32(b);
    _numberDisk = u16(b + 4);
    _numberDiskStartCentralDir = u16(b + 6);
    _totalEntriesDisk = u16(b + 8);
    _totalEntries = u16(b + 10);
    _sizeCentralDir = u32(b + 12);
    _offsetCentralDir = u32(b + 16);
    _commentLength = u16(b + 20);
}

}
