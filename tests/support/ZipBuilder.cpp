#include "support/ZipBuilder.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>


namespace testing_support {

namespace {

void put16(std::string& out, uint32_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Traditional PKWARE encryption: a keystream from three keys updated with each plain byte.
class Encryptor {
public:
    std::string encrypt(const std::string& password, uint8_t check, const std::string& data)
    {
        mKey[0] = 0x12345678;
        mKey[1] = 0x23456789;
        mKey[2] = 0x34567890;
        for (char c : password)
            update(uint8_t(c));
        std::string header = "0123456789A";
        header.push_back(char(check));
        std::string out;
        for (char c : header + data) {
            uint32_t t = (mKey[2] & 0xFFFF) | 2;
            out.push_back(char(uint8_t(c) ^ uint8_t((t * (t ^ 1)) >> 8)));
            update(uint8_t(c));
        }
        return out;
    }

private:
    static uint32_t crcStep(uint32_t crc, uint8_t byte)
    {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        return crc;
    }
    void update(uint8_t plain)
    {
        mKey[0] = crcStep(mKey[0], plain);
        mKey[1] = (mKey[1] + (mKey[0] & 0xFF)) * 134775813u + 1;
        mKey[2] = crcStep(mKey[2], uint8_t(mKey[1] >> 24));
    }
    uint32_t mKey[3] {};
};

}

std::string ZipBuilder::deflateRaw(const std::string& data, int level)
{
    z_stream zs {};
    deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&zs, uLong(data.size())) + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

uint32_t ZipBuilder::crc32(const std::string& data)
{
    return uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
}

std::string ZipBuilder::build() const
{
    std::string out, central;
    for (const Entry& e : entries) {
        std::string name = e.rawName ? *e.rawName : e.name;
        std::string stored = e.storedData ? *e.storedData : e.method == 8 ? deflateRaw(e.content) : e.content;
        uint32_t crc = crc32(e.content);
        uint16_t flags = (e.dataDescriptor ? 8 : 0) | (e.utf8Flag ? 0x800 : 0) | (e.password.empty() ? 0 : 1);
        if (!e.password.empty()) {
            uint8_t check = e.dataDescriptor ? uint8_t(e.modTime >> 8) : uint8_t(crc >> 24);
            stored = Encryptor().encrypt(e.password, check, stored);
        }
        uint32_t cSize = e.compressSize.value_or(uint32_t(stored.size()));
        uint32_t uSize = e.uncompressSize.value_or(uint32_t(e.content.size()));
        uint32_t cCrc = e.crc.value_or(crc);
        uint32_t offset = uint32_t(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, e.method);
        put16(out, e.modTime);
        put16(out, e.modDate);
        put32(out, e.dataDescriptor ? 0 : cCrc);
        put32(out, e.dataDescriptor ? 0 : cSize);
        put32(out, e.dataDescriptor ? 0 : uSize);
        put16(out, uint32_t(name.size()));
        put16(out, 0);
        out += name;
        out += stored;
        if (e.dataDescriptor) {
            put32(out, 0x08074b50);
            put32(out, cCrc);
            put32(out, cSize);
            put32(out, uSize);
        }
        put32(central, 0x02014b50);
        put16(central, e.versionBy);
        put16(central, 20);
        put16(central, flags);
        put16(central, e.method);
        put16(central, e.modTime);
        put16(central, e.modDate);
        put32(central, cCrc);
        put32(central, cSize);
        put32(central, uSize);
        put16(central, uint32_t(name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, e.externalAttrs);
        put32(central, e.localOffset.value_or(offset));
        central += name;
    }
    uint32_t dirOffset = centralOffset.value_or(uint32_t(out.size()));
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, totalEntries.value_or(uint16_t(entries.size())));
    put16(out, totalEntries.value_or(uint16_t(entries.size())));
    put32(out, uint32_t(central.size()));
    put32(out, dirOffset);
    put16(out, uint32_t(comment.size()));
    out += comment;
    out += trailer;
    return out;
}

void ZipBuilder::writeTo(const std::string& path) const
{
    std::ofstream(path, std::ios::binary) << build();
}

}
