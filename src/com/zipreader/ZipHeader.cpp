/*
 * Turns the raw bytes of a ZIP local or central header into fields, then answers questions from
 * them: folder or link, compression rate, time and decoded name. The signature has to be set
 * before reading, since it picks the layout. The queries work from whatever was read last, and
 * those on attributes or the making system rely on fields that only a central header fills.
 */
#include "com/zipreader/ZipHeader.h"

#include "com/zipreader/LittleEndian.h"
#include "runtime/Date.h"
#include "runtime/Log.h"
#include "runtime/utils/ByteArray.h"

namespace com::zipreader {

// The fields both headers hold in one order, from the version needed to the extra field's
// length (the central header's start two bytes later, after the version made by).
void ZipHeader::readShared(const uint8_t* b)
{
    _version = u16(b);
    _bitFlag = u16(b + 2);
    _compressMethod = u16(b + 4);
    _lastModTime = u16(b + 6);
    _lastModDate = u16(b + 8);
    _crc32 = u32(b + 10);
    _compressSize = u32(b + 14);
    _uncompressSize = u32(b + 18);
    _filenameLength = u16(b + 22);
    _extraFieldLength = u16(b + 24);
}

// Takes bytes that start just after the four-byte signature and returns how many the header used,
// or 0 for an unknown signature or too little data. After a 0 the fixed fields may already be
// overwritten, so they must not be used.
size_t ZipHeader::read(const uint8_t* b, size_t size)
{
    if (_signature == HEADER_LOCAL_FILE) {
        if (size < LOCAL_FIXED - 4)
            return 0;
        readShared(b);
        size_t total = 26 + size_t(_filenameLength) + _extraFieldLength;
        if (size < total)
            return 0;
        _filename.assign(b + 26, b + 26 + _filenameLength);
        _extraField.assign(b + 26 + _filenameLength, b + total);
        return total;
    }
    if (_signature == HEADER_CENTRAL_DIR) {
        if (size < CENTRAL_FIXED - 4)
            return 0;
        _versionBy = u16(b);
        readShared(b + 2);
        _commentLength = u16(b + 28);
        _diskNumber = u16(b + 30);
        _internalFileAttrs = u16(b + 32);
        _externalFileAttrs = u32(b + 34);
        _offsetLocalHeader = u32(b + 38);
        // The variable parts follow the 42 fixed bytes back to back: with a 5-byte name, no extra
        // field and a 3-byte comment, the comment starts at 47 and the total is 50.
        size_t name = 42, extra = name + _filenameLength, comment = extra + _extraFieldLength;
        size_t total = comment + _commentLength;
        if (size < total)
            return 0;
        _filename.assign(b + name, b + extra);
        _extraField.assign(b + extra, b + comment);
        _comment.assign(b + comment, b + total);
        return total;
    }
    return 0;
}

bool ZipHeader::isDirectory() const
{
    // Declared content rules out a folder, even when the name ends in "/".
    if (_uncompressSize != 0)
        return false;
    // A name ending in "/" is a folder whatever the attributes say.
    if (!_filename.empty() && _filename.back() == '/')
        return true;
    if (_externalFileAttrs == 0)
        return false;
    if (_externalFileAttrs & WIN_DIR)
        return true;
    return ((_externalFileAttrs >> 16) & UNIX_DIR) != 0;
}

bool ZipHeader::isSymbolicLink() const
{
    return ((_externalFileAttrs >> 16) & UNIX_TYPE_MASK) == UNIX_LINK;
}

double ZipHeader::getCompressRate() const
{
    if (_uncompressSize == 0)
        return 0;
    // 1000 bytes stored as 250 give 0.75; data that grew gives a negative rate.
    return 1.0 - double(_compressSize) / double(_uncompressSize);
}

double ZipHeader::getDate() const
{
    // The year counts from 1980 in the top seven bits, and seconds are stored halved, so 29
    // becomes 58.
    runtime::Date date(1980 + ((_lastModDate >> 9) & 0x7F), ((_lastModDate >> 5) & 0x0F) - 1, _lastModDate & 0x1F,
        (_lastModTime >> 11) & 0x1F, (_lastModTime >> 5) & 0x3F, (_lastModTime & 0x1F) * 2);
    return date.getTime();
}

std::string ZipHeader::getFilename(std::string_view charset) const
{
    if (_filename.empty())
        return {};
    std::string set(charset);
    // A given charset wins; otherwise the UTF-8 flag or a high byte of 3 (Unix) in the version
    // made by selects UTF-8.
    if (set.empty())
        set = (_bitFlag & FLAG_UTF8) || (_versionBy & 0xFF00) == 0x0300 ? "utf-8" : "shift_jis";
    for (auto& c : set)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (set == "utf-8")
        return getFilenameUTF8();
    runtime::utils::ByteArray bytes(_filename);
    return bytes.readMultiByte(bytes.length(), set);
}

std::string ZipHeader::getFilenameUTF8() const
{
    std::string out;
    const auto& n = _filename;
    size_t i = 0;
    auto copy = [&](size_t count) {
        // A sequence cut off by the end of the name is dropped.
        if (i + count <= n.size())
            out.append(reinterpret_cast<const char*>(n.data() + i), count);
        // Moves on even when nothing was copied, which ends the loop after a cut-off sequence.
        i += count;
    };
    while (i < n.size()) {
        uint8_t b = n[i];
        if (b < 0x80) {
            copy(1);
        } else if (b >= 0xC0 && b <= 0xDF) {
            copy(2);
        } else if (b >= 0xE0 && b <= 0xEF) {
            // A combining voicing mark is folded into the preceding byte: E3 81 8B E3 82 99
            // becomes E3 81 8C. A mark that opens the name is dropped.
            if (i + 3 <= n.size() && b == 0xE3 && n[i + 1] == 0x82 && (n[i + 2] == 0x99 || n[i + 2] == 0x9A)) {
                if (!out.empty())
                    out.back() = char(uint8_t(out.back()) + (n[i + 2] == 0x99 ? 1 : 2));
                i += 3;
            } else {
                copy(3);
            }
        } else if (b >= 0xF0 && b <= 0xF7) {
            copy(4);
        } else {
            // Stray continuation bytes and values from F8 up are skipped singly.
            ++i;
        }
    }
    runtime::utils::ByteArray bytes(reinterpret_cast<const uint8_t*>(out.data()), out.size());
    return bytes.readMultiByte(bytes.length(), "utf-8");
}

void ZipHeader::dumpLogInfo() const
{
    // The reader's debug lines have no target in this build.
}

}
