#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"

namespace com::zipreader {

// A local or central file header. The reader's classes read its fields directly.
class ZipHeader : public runtime::Object {
public:
    static constexpr uint32_t HEADER_LOCAL_FILE = 0x04034b50;
    static constexpr uint32_t HEADER_CENTRAL_DIR = 0x02014b50;
    static constexpr uint32_t HEADER_END_CENTRAL_DIR = 0x06054b50;
    static constexpr uint32_t WIN_DIR = 0x10;
    static constexpr uint32_t WIN_FILE = 0x20;
    static constexpr uint32_t UNIX_DIR = 0x4000;
    static constexpr uint32_t UNIX_FILE = 0x8000;
    static constexpr uint32_t UNIX_TYPE_MASK = 0xF000;
    static constexpr uint32_t UNIX_LINK = 0xA000;
    static constexpr uint32_t FLAG_ENCRYPTED = 1u << 0;
    static constexpr uint32_t FLAG_DATA_DESCRIPTOR = 1u << 3;
    static constexpr uint32_t FLAG_UTF8 = 1u << 11;
    static constexpr size_t LOCAL_FIXED = 30;
    static constexpr size_t CENTRAL_FIXED = 46;

    explicit ZipHeader(uint32_t signature = 0) : _signature(signature) {}
    std::string className() const override { return "com.zipreader::ZipHeader"; }

    // Reads the header after its 4 signature bytes from `bytes`; returns the bytes used,
    // or 0 when the header or its variable parts do not fit.
    size_t read(const uint8_t* bytes, size_t size);

    uint32_t getCompressMethod() const { return _compressMethod; }
    uint32_t getUncompressSize() const { return _uncompressSize; }
    uint32_t getCompressSize() const { return _compressSize; }
    uint32_t getLocalHeaderOffset() const { return _offsetLocalHeader; }
    int32_t getLocalHeaderSize() const { return int32_t(LOCAL_FIXED + _filenameLength + _extraFieldLength); }
    uint32_t getVersion() const { return _versionBy; }
    bool isDirectory() const;
    bool isSymbolicLink() const;
    double getCompressRate() const;
    // MS-DOS date and time as local epoch milliseconds.
    double getDate() const;
    // Flag bit 11 means UTF-8 whatever the host; otherwise a Unix host means UTF-8 and any
    // other Shift_JIS. An explicit charset overrides both.
    std::string getFilename(std::string_view charset = {}) const;
    // UTF-8 with decomposed kana (a base followed by a combining voiced or semi-voiced mark)
    // folded into the precomposed kana.
    std::string getFilenameUTF8() const;
    void dumpLogInfo() const;

    uint32_t _signature = 0;
    uint32_t _version = 0;
    uint32_t _bitFlag = 0;
    uint32_t _compressMethod = 0;
    uint32_t _lastModTime = 0;
    uint32_t _lastModDate = 0;
    uint32_t _crc32 = 0;
    uint32_t _compressSize = 0;
    uint32_t _uncompressSize = 0;
    uint32_t _filenameLength = 0;
    uint32_t _extraFieldLength = 0;
    std::vector<uint8_t> _filename;
    std::vector<uint8_t> _extraField;
    uint32_t _versionBy = 0;
    uint32_t _commentLength = 0;
    uint32_t _diskNumber = 0;
    uint32_t _internalFileAttrs = 0;
    uint32_t _externalFileAttrs = 0;
    uint32_t _offsetLocalHeader = 0;
    std::vector<uint8_t> _comment;

private:
    void readShared(const uint8_t* bytes);
};

}
