#pragma once

// Writes ZIP archives (the subset our reader and common unzip tools read): local headers,
// stored (method 0) or deflated (method 8) data with sizes and CRC in the local header,
// central directory, end record. No data descriptors, no ZIP64, no encryption.
//
// Deflating runs on a few threads inside finish(). Output is a pure function of the entries: entries are written in byte order of their
// names (whatever order they were added in), every timestamp is 1980-01-01 00:00 (the
// earliest MS-DOS date), and deflate runs at a fixed level with zlib's defaults.
//
//     respack::ZipWriter zip;
//     zip.add("vqResources/dat/Role.dat", bytes);                  // deflated
//     zip.add("vqResources/sound/a.mp3", mp3, ZipWriter::Method::Stored);
//     zip.addDirectory("vqResources/");                             // "name/" entry
//     std::vector<uint8_t> archive = zip.finish();
//
// Names are stored as given (UTF-8, flag bit 11 set when a name is not plain ASCII); a
// name added twice raises std::invalid_argument. Tests that need odd archives build on
// `Entry` and `Layout`: their fields go to the headers as they are, so a caller may set
// flags, method, times, data descriptors, lying sizes or offsets, traditional encryption
// and a broken end record that the normal path never writes (the data is then written as
// given, unencoded).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace respack {

class ZipWriter {
public:
    enum class Method : uint16_t { Stored = 0, Deflated = 8 };

    // 1980-01-01 00:00:00 in MS-DOS form.
    static constexpr uint16_t FIXED_DOS_DATE = (0 << 9) | (1 << 5) | 1;
    static constexpr uint16_t FIXED_DOS_TIME = 0;
    static constexpr uint16_t UNIX_MADE_BY = (3 << 8) | 20;

    struct Entry {
        std::string name;
        // What goes into the archive after the local header (already compressed when the
        // method says so).
        std::vector<uint8_t> stored;
        uint16_t method = 0;
        uint16_t flags = 0;
        uint16_t dosTime = FIXED_DOS_TIME;
        uint16_t dosDate = FIXED_DOS_DATE;
        uint32_t crc32 = 0;
        uint32_t uncompressedSize = 0;
        uint32_t externalAttributes = 0;
        uint16_t madeBy = UNIX_MADE_BY;
        // CRC and sizes after the data (flag bit 3 is set), zeros in the local header.
        bool dataDescriptor = false;
        // Written in place of the true compressed size and local header offset.
        std::optional<uint32_t> compressedSize;
        std::optional<uint32_t> localOffset;
        // An extra field in the local header only (tools often write a longer one there).
        std::vector<uint8_t> localExtra;
        // Set by add(): `stored` holds the plain data, deflated by finish().
        bool deflateLater = false;
    };

    // How the archive around the entries is written; the defaults are a sound archive.
    struct Layout {
        // Entries in name order (a pure function of the entries) or as added.
        bool sortByName = true;
        std::string comment;
        // Bytes after the end record.
        std::string trailer;
        std::optional<uint16_t> totalEntries;
        std::optional<uint32_t> directoryOffset;
    };

    // Adds a file entry; Deflated falls back to Stored when deflating would not shrink it.
    void add(const std::string& name, const std::vector<uint8_t>& data, Method method = Method::Deflated);
    // Adds a folder entry; a trailing "/" is appended when missing.
    void addDirectory(const std::string& name);
    // Adds an entry exactly as described (for archives with unusual headers): no name or
    // flag is checked or changed.
    void addRaw(Entry entry);

    size_t size() const { return mEntries.size(); }
    // The archive, entries sorted by name. The writer may be reused afterwards (it is emptied).
    std::vector<uint8_t> finish();
    std::vector<uint8_t> finish(const Layout& layout);

    static uint32_t crc32(const std::vector<uint8_t>& data);
    // Raw deflate (RFC 1951).
    static std::vector<uint8_t> deflateRaw(const std::vector<uint8_t>& data, int level = 9);
    // Traditional PKWARE encryption of already compressed data: the 12-byte header, whose
    // last byte is `check`, then the data.
    static std::vector<uint8_t> encryptTraditional(const std::string& password, uint8_t check,
        const std::vector<uint8_t>& data);

private:
    void addChecked(Entry entry);

    std::vector<Entry> mEntries;
};

}
