/*
 * Turns each described entry into a raw one for respack::ZipWriter, which lays out the archive. An
 * optional field that is set replaces the value worked out from the content, so the headers can be
 * made to contradict the data.
 */
#include "support/ZipBuilder.h"

#include <fstream>

#include "ZipWriter.h"

namespace testing_support {

namespace {

std::vector<uint8_t> bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

}

std::string ZipBuilder::deflateRaw(const std::string& data, int level)
{
    std::vector<uint8_t> packed = respack::ZipWriter::deflateRaw(bytes(data), level);
    return std::string(packed.begin(), packed.end());
}

uint32_t ZipBuilder::crc32(const std::string& data)
{
    return respack::ZipWriter::crc32(bytes(data));
}

std::string ZipBuilder::build() const
{
    respack::ZipWriter zip;
    for (const Entry& e : entries) {
        respack::ZipWriter::Entry raw;
        raw.name = e.rawName ? *e.rawName : e.name;
        raw.method = e.method;
        raw.dosTime = e.modTime;
        raw.dosDate = e.modDate;
        raw.madeBy = e.versionBy;
        raw.externalAttributes = e.externalAttrs;
        raw.dataDescriptor = e.dataDescriptor;
        // Bit 11 marks the name as UTF-8 and bit 0 marks the data as encrypted.
        raw.flags = (e.utf8Flag ? 0x800 : 0) | (e.password.empty() ? 0 : 1);
        uint32_t crc = crc32(e.content);
        // Given bytes win over the method; otherwise method 8 deflates, and any other number keeps
        // the content as it is. The CRC and the uncompressed size still come from the content.
        raw.stored = e.storedData ? bytes(*e.storedData) : e.method == 8 ? bytes(deflateRaw(e.content)) : bytes(e.content);
        if (!e.password.empty()) {
            // With a data descriptor the CRC is not known when the header is written.
            uint8_t check = e.dataDescriptor ? uint8_t(e.modTime >> 8) : uint8_t(crc >> 24);
            // Encryption comes after compression, and applies to given bytes too.
            raw.stored = respack::ZipWriter::encryptTraditional(e.password, check, raw.stored);
        }
        raw.crc32 = e.crc.value_or(crc);
        raw.uncompressedSize = e.uncompressSize.value_or(uint32_t(e.content.size()));
        raw.compressedSize = e.compressSize;
        raw.localOffset = e.localOffset;
        raw.localExtra = bytes(e.localExtra);
        zip.addRaw(std::move(raw));
    }
    respack::ZipWriter::Layout layout;
    // Entries stay in the order they were added.
    layout.sortByName = false;
    layout.comment = comment;
    layout.trailer = trailer;
    layout.totalEntries = totalEntries;
    layout.directoryOffset = centralOffset;
    std::vector<uint8_t> archive = zip.finish(layout);
    return std::string(archive.begin(), archive.end());
}

void ZipBuilder::writeTo(const std::string& path) const
{
    std::ofstream(path, std::ios::binary) << build();
}

}
