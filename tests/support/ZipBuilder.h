#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The reader tests' view of the pack builder's ZIP writer, with the odd and broken forms: data
// descriptors, traditional encryption, any method number, raw name bytes, and sizes or
// CRCs in the central directory that do not match the data.
struct ZipBuilder {
    static constexpr uint16_t UNIX_HOST = 0x031E;
    static constexpr uint16_t DOS_HOST = 0x0014;

    struct Entry {
        std::string name;
        std::string content;
        uint16_t method = 8;
        // Written as is, in place of the name's UTF-8 (Shift_JIS, NUL, decomposed kana).
        std::optional<std::string> rawName;
        bool dataDescriptor = false;
        bool utf8Flag = false;
        uint16_t versionBy = UNIX_HOST;
        uint32_t externalAttrs = 0;
        std::string password;
        // Stored bytes used instead of compressing the content (a bomb, garbage).
        std::optional<std::string> storedData;
        std::optional<uint32_t> crc;
        std::optional<uint32_t> compressSize;
        std::optional<uint32_t> uncompressSize;
        std::optional<uint32_t> localOffset;
        std::string localExtra;
        uint16_t modTime = 0x6000;
        uint16_t modDate = 0x5A21;
    };

    std::vector<Entry> entries;
    std::string comment;
    // Bytes after the end record (a comment length that does not fit).
    std::string trailer;
    std::optional<uint16_t> totalEntries;
    std::optional<uint32_t> centralOffset;

    ZipBuilder& add(Entry entry)
    {
        entries.push_back(std::move(entry));
        return *this;
    }
    ZipBuilder& add(std::string name, std::string content, uint16_t method = 8)
    {
        Entry e;
        e.name = std::move(name);
        e.content = std::move(content);
        e.method = method;
        return add(std::move(e));
    }
    std::string build() const;
    void writeTo(const std::string& path) const;

    static std::string deflateRaw(const std::string& data, int level = 6);
    static uint32_t crc32(const std::string& data);
};

}
