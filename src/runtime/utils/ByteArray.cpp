/*
 * Implements a growable byte buffer with a read and write position, a selectable byte order, text
 * conversion, AMF3 object access and zlib compression. Reads check the bytes available before
 * copying and advancing, and writes at the position go through one helper that grows the buffer
 * and moves the position. Whole-buffer operations such as compression build their result
 * separately and replace the contents only on success. A process-wide size limit caps inflation
 * and is exposed for other decoders to use.
 */
#include "runtime/utils/ByteArray.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <zlib.h>

#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "runtime/utils/Amf3Reader.h"
#include "runtime/utils/Amf3Writer.h"

namespace runtime::utils {

namespace {

constexpr size_t kDefaultMaxInflatedSize = 64u * 1024 * 1024;
size_t gMaxInflatedSize = kDefaultMaxInflatedSize;
// The comma expression runs the registration during static initialization and yields true. After a
// singleton reset the limit is back at its default, so a changed limit does not outlive the reset.
[[maybe_unused]] const bool gResetRegistered
    = (registerSingletonReset([] { gMaxInflatedSize = kDefaultMaxInflatedSize; }), true);

[[noreturn]] void throwEOF() { throw EOFError("Error #2030: End of file was encountered.", 2030); }

[[noreturn]] void throwOutOfBounds() { throw RangeError("Error #2006: The supplied index is out of bounds.", 2006); }

[[noreturn]] void throwDecompress() { throw IOError("Error #2058: There was an error decompressing the data.", 2058); }

// Folds ASCII letters by hand, so the match does not depend on the locale.
bool isUtf8Name(std::string_view charSet)
{
    std::string lower;
    for (char c : charSet)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "utf-8" || lower == "utf8";
}

std::string_view skipBom(std::string_view s)
{
    if (s.size() >= 3 && static_cast<uint8_t>(s[0]) == 0xEF && static_cast<uint8_t>(s[1]) == 0xBB && static_cast<uint8_t>(s[2]) == 0xBF)
        s.remove_prefix(3);
    return s;
}

// Converts with iconv, replacing what cannot be converted so a stray byte never loses the rest.
std::string convert(std::string_view input, const char* to, const char* from, std::string_view replacement, bool& known)
{
    iconv_t cd = iconv_open(to, from);
    known = cd != reinterpret_cast<iconv_t>(-1);
    if (!known)
        return {};
    std::string out;
    out.reserve(input.size() * 2 + 16);
    // iconv's signature takes a non-const pointer, but it only advances the pointer and does not
    // modify the input.
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        // The output buffer is full. What it held has already been appended and `in` has moved on,
        // so the next round continues from there.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL (truncated sequence): skip one input unit and mark it.
        out.append(replacement);
        size_t skip = 1;
        if (std::string_view(from) == "UTF-8") {
            // Skip the whole offending UTF-8 character, not just its lead byte.
            while (skip < inLeft && (static_cast<uint8_t>(in[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    // A null input asks iconv to write whatever is needed to return to the initial shift state,
    // which stateful encodings need at the end of the text.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    iconv_close(cd);
    return out;
}

std::string upperCharSet(std::string_view charSet)
{
    std::string name;
    for (char c : charSet)
        name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // Devices treat "gb2312" as its superset code page (GBK), so text outside the strict
    // set still round-trips; the bytes of the strict set are the same.
    if (name == "GB2312")
        return "GBK";
    return name;
}

}

Ref<ByteArray> ByteArray::fromString(std::string_view text)
{
    return make<ByteArray>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Growing fills with zeros. Shrinking pulls the position back to the new end, so it never points
// past the data because of this call.
void ByteArray::setLength(uint32_t length)
{
    mBytes.resize(length, 0);
    if (mPosition > length)
        mPosition = length;
}

// clear() alone would keep the capacity, so shrink_to_fit asks for the memory to be given back as
// well.
void ByteArray::clear()
{
    mBytes.clear();
    mBytes.shrink_to_fit();
    mPosition = 0;
}

void ByteArray::setEndian(std::string_view endian)
{
    if (endian == Endian::LITTLE)
        mLittleEndian = true;
    else if (endian == Endian::BIG)
        mLittleEndian = false;
    else
        throw ArgumentError("Error #2008: Parameter type must be one of the accepted values.", 2008);
}

// Writing past the end grows the array: index 5 on a length of 2 makes the length 6, with zeros at
// 2 to 4. The position is not touched.
void ByteArray::setAt(uint32_t index, uint8_t value)
{
    if (index >= mBytes.size())
        mBytes.resize(static_cast<size_t>(index) + 1, 0);
    mBytes[index] = value;
}

void ByteArray::need(size_t count) const
{
    if (count > bytesAvailable())
        throwEOF();
}

// Makes room for `count` bytes at the position, advances past them and returns where they start.
// Existing bytes are overwritten first and only the excess is appended: with length 4, position 2
// and count 4, the new length is 6. The caller must fill all the bytes, and the pointer is good
// only until the buffer is next resized.
uint8_t* ByteArray::reserveWrite(size_t count)
{
    size_t end = static_cast<size_t>(mPosition) + count;
    // Positions are 32-bit, so an end beyond that range is refused before anything changes.
    if (end > UINT32_MAX)
        throw RangeError("Error #1000: The system is out of memory.", 1000);
    if (end > mBytes.size())
        mBytes.resize(end, 0);
    uint8_t* p = mBytes.data() + mPosition;
    mPosition = static_cast<uint32_t>(end);
    return p;
}

// The check comes first, so a failed read leaves both the position and `out` as they were.
void ByteArray::readRaw(void* out, size_t size)
{
    need(size);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (size)
        std::memcpy(out, mBytes.data() + mPosition, size);
    mPosition += static_cast<uint32_t>(size);
}

// Reads the bytes in stream order and reverses them when the array's order differs from the
// host's. Bytes 01 02 read as a 16-bit integer give 258 in big-endian order and 513 in
// little-endian. Going through memcpy avoids unaligned access, and for one-byte types the swap
// loop does not run.
template <class T>
T ByteArray::readScalar()
{
    uint8_t raw[sizeof(T)];
    readRaw(raw, sizeof(T));
    if (mLittleEndian != (std::endian::native == std::endian::little)) {
        for (size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(raw[i], raw[sizeof(T) - 1 - i]);
    }
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

template <class T>
void ByteArray::writeScalar(T value)
{
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if (mLittleEndian != (std::endian::native == std::endian::little)) {
        for (size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(raw[i], raw[sizeof(T) - 1 - i]);
    }
    std::memcpy(reserveWrite(sizeof(T)), raw, sizeof(T));
}

bool ByteArray::readBoolean() { return readScalar<uint8_t>() != 0; }
// The scalar type decides the sign: byte 0xFF reads as -1 here and as 255 through
// readUnsignedByte.
int32_t ByteArray::readByte() { return readScalar<int8_t>(); }
uint32_t ByteArray::readUnsignedByte() { return readScalar<uint8_t>(); }
int32_t ByteArray::readShort() { return readScalar<int16_t>(); }
uint32_t ByteArray::readUnsignedShort() { return readScalar<uint16_t>(); }
int32_t ByteArray::readInt() { return readScalar<int32_t>(); }
uint32_t ByteArray::readUnsignedInt() { return readScalar<uint32_t>(); }
double ByteArray::readFloat() { return readScalar<float>(); }
double ByteArray::readDouble() { return readScalar<double>(); }

void ByteArray::writeBoolean(bool value) { writeScalar<uint8_t>(value ? 1 : 0); }
// Only the low 8 bits are kept, so 300 is stored as 44 and -1 as 255. writeShort keeps the low 16
// bits in the same way.
void ByteArray::writeByte(int32_t value) { writeScalar<uint8_t>(static_cast<uint8_t>(value)); }
void ByteArray::writeShort(int32_t value) { writeScalar<uint16_t>(static_cast<uint16_t>(value)); }
void ByteArray::writeInt(int32_t value) { writeScalar<int32_t>(value); }
void ByteArray::writeUnsignedInt(uint32_t value) { writeScalar<uint32_t>(value); }
void ByteArray::writeFloat(double value) { writeScalar<float>(static_cast<float>(value)); }
void ByteArray::writeDouble(double value) { writeScalar<double>(value); }

// A length of 0 means everything left from the position. `offset` applies to dst, which grows if
// needed and has any gap before the offset filled with zeros. Its position does not move.
void ByteArray::readBytes(ByteArray& dst, uint32_t offset, uint32_t length)
{
    if (length == 0)
        length = bytesAvailable();
    need(length);
    size_t end = static_cast<size_t>(offset) + length;
    if (end > UINT32_MAX)
        throwOutOfBounds();
    // Copy first: dst may be this array.
    std::vector<uint8_t> chunk(mBytes.begin() + mPosition, mBytes.begin() + mPosition + length);
    mPosition += length;
    if (end > dst.mBytes.size())
        dst.mBytes.resize(end, 0);
    if (length)
        std::memcpy(dst.mBytes.data() + offset, chunk.data(), length);
}

// `offset` and `length` select a range of src, and a length of 0 means the rest of it. src's
// position plays no part.
void ByteArray::writeBytes(const ByteArray& src, uint32_t offset, uint32_t length)
{
    if (offset > src.length())
        throwOutOfBounds();
    if (length == 0)
        length = src.length() - offset;
    // Comparing with the remainder avoids the 32-bit wrap that offset + length could have. The
    // subtraction can't go below zero, because the offset was checked above.
    if (length > src.length() - offset)
        throwOutOfBounds();
    std::vector<uint8_t> chunk(src.mBytes.begin() + offset, src.mBytes.begin() + offset + length);
    writeBytes(chunk.data(), chunk.size());
}

void ByteArray::writeBytes(std::span<const uint8_t> bytes) { writeBytes(bytes.data(), bytes.size()); }

void ByteArray::writeBytes(const void* data, size_t size)
{
    if (size == 0)
        return;
    // `data` may point into this buffer, which reserveWrite can move.
    if (!mBytes.empty() && data >= static_cast<const void*>(mBytes.data()) && data < static_cast<const void*>(mBytes.data() + mBytes.size())) {
        std::vector<uint8_t> copy(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
        std::memcpy(reserveWrite(size), copy.data(), size);
        return;
    }
    std::memcpy(reserveWrite(size), data, size);
}

// The 16-bit length prefix follows the array's current byte order, so reader and writer must use
// the same setting.
std::string ByteArray::readUTF()
{
    uint32_t size = readUnsignedShort();
    return readUTFBytes(size);
}

void ByteArray::writeUTF(std::string_view text)
{
    // The length has to fit the 16-bit prefix, and it counts bytes, not characters.
    if (text.size() > 65535)
        throwOutOfBounds();
    writeShort(static_cast<int32_t>(text.size()));
    writeUTFBytes(text);
}

std::string ByteArray::readUTFBytes(uint32_t length)
{
    need(length);
    std::string_view raw(reinterpret_cast<const char*>(mBytes.data() + mPosition), length);
    // The position moves by the full length even when the returned text is shorter. Reading the
    // three bytes 41 00 42 returns "A" and still advances by 3, so fixed-width fields padded with
    // zeros stay aligned.
    mPosition += length;
    raw = skipBom(raw);
    size_t nul = raw.find('\0');
    if (nul != std::string_view::npos)
        raw = raw.substr(0, nul);
    return std::string(raw);
}

void ByteArray::writeUTFBytes(std::string_view text) { writeBytes(text.data(), text.size()); }

std::string ByteArray::readMultiByte(uint32_t length, std::string_view charSet)
{
    if (isUtf8Name(charSet))
        return readUTFBytes(length);
    need(length);
    std::string_view raw(reinterpret_cast<const char*>(mBytes.data() + mPosition), length);
    bool known = false;
    // Bytes that cannot be decoded become U+FFFD, given here in UTF-8.
    std::string text = convert(raw, "UTF-8", upperCharSet(charSet).c_str(), "\xEF\xBF\xBD", known);
    // For an unknown character set the bytes are taken as UTF-8. The position has not moved yet,
    // so readUTFBytes sees the same range.
    if (!known)
        return readUTFBytes(length);
    mPosition += length;
    // The cut at the first NUL has to wait until after conversion, because in an encoding such as
    // UTF-16 a zero byte can be half of an ordinary character.
    size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

void ByteArray::writeMultiByte(std::string_view text, std::string_view charSet)
{
    if (isUtf8Name(charSet)) {
        writeUTFBytes(text);
        return;
    }
    bool known = false;
    // Characters the target set lacks are written as "?". An unknown set falls back to UTF-8,
    // matching readMultiByte.
    std::string encoded = convert(text, upperCharSet(charSet).c_str(), "UTF-8", "?", known);
    if (!known) {
        writeUTFBytes(text);
        return;
    }
    writeBytes(encoded.data(), encoded.size());
}

Value ByteArray::readObject()
{
    // Decoding works on a copy of the position, so if it throws, the array's position still points
    // at the start of the value.
    size_t position = mPosition;
    Value value = Amf3Reader::decode(mBytes.data(), mBytes.size(), position);
    mPosition = static_cast<uint32_t>(position);
    return value;
}

void ByteArray::writeObject(const Value& value)
{
    // The value is encoded completely before this array is touched, so a value that can't be
    // written leaves it unchanged. The fresh writer means references never reach back to an
    // earlier writeObject call. The array's byte order has no effect on the encoding.
    Amf3Writer writer;
    writer.writeValue(value);
    writeBytes(writer.bytes().data(), writer.bytes().size());
}

namespace {

// In zlib, 15 selects the largest window with the zlib header and checksum, and the negative value
// selects raw deflate data without either.
int windowBits(std::string_view algorithm)
{
    if (algorithm == "zlib")
        return 15;
    if (algorithm == "deflate")
        return -15;
    throw ArgumentError("Error #2008: Parameter algorithm must be one of the accepted values.", 2008);
}

}

void ByteArray::compress(std::string_view algorithm)
{
    // Looked up before the empty check, so an unknown algorithm raises an error even on an empty
    // array.
    int bits = windowBits(algorithm);
    if (mBytes.empty())
        return;
    z_stream zs {};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Error #1000: The system is out of memory.", 1000);
    // deflateBound gives the worst-case size, so one call with Z_FINISH can complete the stream.
    // Any result other than Z_STREAM_END is treated as a failure.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(mBytes.size())));
    zs.next_in = mBytes.data();
    zs.avail_in = static_cast<uInt>(mBytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = ::deflate(&zs, Z_FINISH);
    size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        throw Error("Error #1000: The system is out of memory.", 1000);
    out.resize(produced);
    mBytes = std::move(out);
    // The position ends up after the compressed data, while uncompress leaves it at 0, ready for
    // reading.
    mPosition = length();
}

// Inflates through a 64 KiB chunk because the final size is not known beforehand. The contents are
// replaced only once the stream has ended properly, so the array is unchanged on error. Input
// after the end of the stream is dropped.
void ByteArray::uncompress(std::string_view algorithm)
{
    int bits = windowBits(algorithm);
    if (mBytes.empty())
        return;
    z_stream zs {};
    if (inflateInit2(&zs, bits) != Z_OK)
        throwDecompress();
    std::vector<uint8_t> out;
    uint8_t chunk[65536];
    zs.next_in = mBytes.data();
    zs.avail_in = static_cast<uInt>(mBytes.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof(chunk) - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throwDecompress();
        }
        // Checked before appending, so `out` never grows past the limit however far a small input
        // expands. A result exactly at the limit is still accepted.
        if (out.size() + produced > gMaxInflatedSize) {
            inflateEnd(&zs);
            throw IOError("Error #2058: There was an error decompressing the data (inflated size over the limit).", 2058);
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {
            // Input ended before the stream did.
            inflateEnd(&zs);
            throwDecompress();
        }
    }
    inflateEnd(&zs);
    mBytes = std::move(out);
    mPosition = 0;
}

size_t ByteArray::maxInflatedSize() { return gMaxInflatedSize; }

// Applies to the whole process, not to one array.
void ByteArray::setMaxInflatedSize(size_t bytes) { gMaxInflatedSize = bytes; }

// Covers the whole array whatever the position is. Unlike readUTFBytes it does not stop at a NUL.
std::string ByteArray::toString() const
{
    return std::string(skipBom(std::string_view(reinterpret_cast<const char*>(mBytes.data()), mBytes.size())));
}

// Properties listed with a getter alone have no setter here. The table links to Object's table as
// its parent, and it is built once, on the first call.
const PropertyTable& ByteArray::staticPropertyTable()
{
    static constexpr PropertyEntry entries[] = {
        property<&ByteArray::position, &ByteArray::setPosition>("position"),
        property<&ByteArray::length, &ByteArray::setLength>("length"),
        property<&ByteArray::bytesAvailable>("bytesAvailable"),
        property<&ByteArray::objectEncoding>("objectEncoding"),
    };
    static const PropertyTable table { &Object::staticPropertyTable(), entries };
    return table;
}

}
