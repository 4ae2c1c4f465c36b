/*
 * Presents one archive entry by forwarding to its central directory header, which must be set
 * before the forwarding getters are called. The reader sets that header first, then reads the
 * local header and stores it with the data offset. Unpacking starts from that offset.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "com/zipreader/ZipHeader.h"
#include "runtime/events/EventDispatcher.h"

namespace com::zipreader {

// One entry as the central directory lists it.
class ZipEntry : public runtime::events::EventDispatcher {
public:
    // The reader unpacks these two methods and refuses others with ZIP_NO_SUCH_METHOD.
    static constexpr uint32_t METHOD_NONE = 0;
    static constexpr uint32_t METHOD_DEFLATE = 8;

    std::string className() const override { return "com.zipreader::ZipEntry"; }

    const runtime::Ref<ZipHeader>& getHeader() const { return _header; }
    void setHeader(runtime::Ref<ZipHeader> header) { _header = std::move(header); }
    std::string getFilename(std::string_view charset = {}) const { return _header->getFilename(charset); }
    int32_t getLocalHeaderSize() const { return _header->getLocalHeaderSize(); }
    // Tells only that the method is not 0, so it is also true for methods the reader cannot
    // unpack.
    bool isCompressed() const { return _header->_compressMethod != METHOD_NONE; }
    void dumpLogInfo() const { _header->dumpLogInfo(); }
    uint32_t getUncompressSize() const { return _header->_uncompressSize; }
    uint32_t getLocalHeaderOffset() const { return _header->_offsetLocalHeader; }
    double getCompressRate() const { return _header->getCompressRate(); }
    uint32_t getCompressMethod() const { return _header->_compressMethod; }
    uint32_t getHostVersion() const { return _header->_versionBy; }
    uint32_t getVersion() const { return _header->_version; }
    bool isDirectory() const { return _header->isDirectory(); }
    double getDate() const { return _header->getDate(); }
    uint32_t getCompressSize() const { return _header->_compressSize; }
    // The reader keeps such entries away from its workers and decrypts them when their turn comes.
    bool isEncrypted() const { return (_header->_bitFlag & ZipHeader::FLAG_ENCRYPTED) != 0; }
    // Lower-case hexadecimal without leading zeros.
    std::string getCrc32() const;

    // The local header, read when the archive is listed.
    runtime::Ref<ZipHeader> _headerLocal;
    // Size and CRC-32 checks on the content use this header's values, not the local one's.
    runtime::Ref<ZipHeader> _header;
    // File offset of the stored data, after the local header.
    uint64_t _dataOffset = 0;
};

}
