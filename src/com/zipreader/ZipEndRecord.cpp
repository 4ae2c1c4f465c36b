/*
 * Decodes the record's fixed fields at their byte offsets; the caller supplies all 22 bytes and
 * checks the signature beforehand.
 */
#include "com/zipreader/ZipEndRecord.h"

#include "com/zipreader/LittleEndian.h"

namespace com::zipreader {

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
