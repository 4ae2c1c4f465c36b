#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "runtime/utils/DataStreams.h"
#include "runtime/utils/Endian.h"

namespace runtime::utils {

// A growable byte buffer with a read/write position. Reads past the end raise EOFError;
// writes past the end grow the buffer (a gap left by moving position beyond length is
// filled with zeros). Big-endian unless `endian` says otherwise.
class ByteArray final : public Object, public IDataInput, public IDataOutput {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}
    ByteArray(const uint8_t* data, size_t size) : mBytes(data, data + size) {}
    explicit ByteArray(std::span<const uint8_t> bytes) : mBytes(bytes.begin(), bytes.end()) {}
    // The text's UTF-8 bytes.
    static Ref<ByteArray> fromString(std::string_view text);

    std::string className() const override { return "runtime.utils::ByteArray"; }

    uint32_t position() const { return mPosition; }
    void setPosition(uint32_t position) { mPosition = position; }
    uint32_t length() const { return static_cast<uint32_t>(mBytes.size()); }
    // Truncates or zero-extends; position is pulled back to the new length when beyond it.
    void setLength(uint32_t length);
    uint32_t bytesAvailable() const override { return mPosition < length() ? length() - mPosition : 0; }
    void clear();

    std::string endian() const override { return mLittleEndian ? Endian::LITTLE : Endian::BIG; }
    // Any text other than "littleEndian" or "bigEndian" raises ArgumentError.
    void setEndian(std::string_view endian) override;
    bool isLittleEndian() const { return mLittleEndian; }

    // Encoding used by readObject/writeObject; only AMF3 (3) is supported.
    uint32_t objectEncoding() const { return 3; }

    // Raw storage.
    uint8_t* data() { return mBytes.data(); }
    const uint8_t* data() const { return mBytes.data(); }
    std::vector<uint8_t>& bytes() { return mBytes; }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    std::span<const uint8_t> span() const { return mBytes; }
    // Element access by index, as ba[i]; out of range reads 0, writes grow the buffer.
    uint8_t at(uint32_t index) const { return index < mBytes.size() ? mBytes[index] : 0; }
    void setAt(uint32_t index, uint8_t value);

    bool readBoolean() override;
    int32_t readByte() override;
    uint32_t readUnsignedByte() override;
    int32_t readShort() override;
    uint32_t readUnsignedShort() override;
    int32_t readInt() override;
    uint32_t readUnsignedInt() override;
    double readFloat() override;
    double readDouble() override;

    void writeBoolean(bool value) override;
    // The low 8 / 16 / 32 bits of the value.
    void writeByte(int32_t value) override;
    void writeShort(int32_t value) override;
    void writeInt(int32_t value) override;
    void writeUnsignedInt(uint32_t value) override;
    void writeFloat(double value) override;
    void writeDouble(double value) override;

    // Reads `length` bytes (0: all available) into `dst` at `offset`, growing dst as needed.
    void readBytes(ByteArray& dst, uint32_t offset = 0, uint32_t length = 0) override;
    // Writes `length` bytes (0: everything after offset) of `src` from `offset`.
    void writeBytes(const ByteArray& src, uint32_t offset = 0, uint32_t length = 0) override;
    void writeBytes(std::span<const uint8_t> bytes);
    void writeBytes(const void* data, size_t size);
    // Copies exactly `size` bytes out, advancing position.
    void readRaw(void* out, size_t size);

    // A 16-bit byte length (in the current byte order) followed by UTF-8.
    std::string readUTF() override;
    // Raises RangeError when the text is longer than 65535 bytes.
    void writeUTF(std::string_view text) override;
    // `length` bytes as UTF-8; a leading byte-order mark is skipped and the text ends at
    // the first NUL byte, as the platform does.
    std::string readUTFBytes(uint32_t length) override;
    void writeUTFBytes(std::string_view text) override;
    // Text in the named character set ("utf-8", "gb2312", "shift_jis", anything iconv knows;
    // an unknown set is read and written as UTF-8, the platform's fallback to the system's
    // code page). Undecodable bytes become U+FFFD, unencodable characters "?".
    std::string readMultiByte(uint32_t length, std::string_view charSet) override;
    void writeMultiByte(std::string_view text, std::string_view charSet) override;

    // AMF3 values; see utils/Amf3Reader.h for the mapping to Value.
    Value readObject() override;
    void writeObject(const Value& value) override;

    // "zlib" (RFC 1950) or "deflate" (raw, RFC 1951) over the whole buffer. compress leaves
    // position at the end; uncompress leaves it at 0. Bad data raises IOError 2058 and leaves
    // the buffer unchanged, as does output larger than maxInflatedSize().
    void compress(std::string_view algorithm = "zlib");
    void uncompress(std::string_view algorithm = "zlib");
    void deflate() { compress("deflate"); }
    void inflate() { uncompress("deflate"); }

    // Cap on the size of any inflated buffer and of the text an AMF3 stream may expand into
    // through references, so hostile input cannot exhaust memory. Default 64 MiB.
    static size_t maxInflatedSize();
    static void setMaxInflatedSize(size_t bytes);

    // The bytes as UTF-8 text (a leading byte-order mark skipped).
    std::string toString() const;

    static const PropertyTable& staticPropertyTable();

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    void need(size_t count) const;
    uint8_t* reserveWrite(size_t count);
    template <class T>
    T readScalar();
    template <class T>
    void writeScalar(T value);

    std::vector<uint8_t> mBytes;
    uint32_t mPosition = 0;
    bool mLittleEndian = false;
};

}
