/*
 * Keeps the archive's closing record as plain fields, from which the reader locates and bounds the
 * central directory.
 */
#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace com::zipreader {

// The end of central directory record (22 bytes and the archive comment).
class ZipEndRecord : public runtime::Object {
public:
    static constexpr uint32_t LENGTH = 22;
    // Stored least significant byte first, so the file holds 50 4b 05 06.
    static constexpr uint32_t SIGNATURE = 0x06054b50;
    // The comment length is a 16-bit field, so the record starts at most 22 + 65535 = 65557 bytes
    // before the end.
    static constexpr uint32_t MAX_COMMENT = 0xFFFF;

    std::string className() const override { return "com.zipreader::ZipEndRecord"; }

    // Reads the fixed part from 22 bytes.
    void read(const uint8_t* bytes);
    uint32_t getOffset() const { return _offsetCentralDir; }
    uint32_t getSize() const { return _sizeCentralDir; }
    uint32_t getTotalEntries() const { return _totalEntries; }
    void dumpLogInfo() const {}

    uint32_t _offsetCentralDir = 0;
    uint32_t _numberDisk = 0;
    uint32_t _commentLength = 0;
    uint32_t _totalEntriesDisk = 0;
    uint32_t _totalEntries = 0;
    uint32_t _numberDiskStartCentralDir = 0;
    uint32_t _sizeCentralDir = 0;
    uint32_t _signature = 0;
};

}
