/*
 * Turns each typed read or write into a step run on a ByteArray that the derived stream hands over
 * through readThrough or writeThrough. The ByteArray does the decoding and encoding, so number and
 * text formats are its own. A read also states how many bytes it wants, while a write states no
 * size and leaves the stream to deal with what the step wrote.
 */
#include "runtime/utils/ByteArrayStream.h"

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::utils {

namespace {

// Guards the Ref overloads before they dereference: a null raises TypeError 2007 before
// readThrough or writeThrough is reached, so the failed call leaves the stream untouched.
void requireBytes(const Ref<ByteArray>& bytes)
{
    if (!bytes)
        throw TypeError("Error #2007: Parameter bytes must be non-null.", 2007);
}

}

template <class R>
R ByteArrayStream::readAs(uint64_t count, R (ByteArray::*read)())
{
    // The step can hand its value back only through this captured local, since Step returns
    // nothing and keeps just the address of the lambda. A readThrough must therefore run the step
    // before it returns and must not store it.
    R result {};
    readThrough(count, [&](ByteArray& bytes) { result = (bytes.*read)(); });
    return result;
}

bool ByteArrayStream::readBoolean() { return readAs(1, &ByteArray::readBoolean); }
int32_t ByteArrayStream::readByte() { return readAs(1, &ByteArray::readByte); }
uint32_t ByteArrayStream::readUnsignedByte() { return readAs(1, &ByteArray::readUnsignedByte); }
int32_t ByteArrayStream::readShort() { return readAs(2, &ByteArray::readShort); }
uint32_t ByteArrayStream::readUnsignedShort() { return readAs(2, &ByteArray::readUnsignedShort); }
int32_t ByteArrayStream::readInt() { return readAs(4, &ByteArray::readInt); }
uint32_t ByteArrayStream::readUnsignedInt() { return readAs(4, &ByteArray::readUnsignedInt); }
double ByteArrayStream::readFloat() { return readAs(4, &ByteArray::readFloat); }
double ByteArrayStream::readDouble() { return readAs(8, &ByteArray::readDouble); }
// The size of the value is known only once decoding has begun, so the count is everything
// available. With 10 bytes available and a length prefix of 3, the count is 10 while the text
// takes 5.
std::string ByteArrayStream::readUTF() { return readAs(bytesAvailable(), &ByteArray::readUTF); }
Value ByteArrayStream::readObject() { return readAs(bytesAvailable(), &ByteArray::readObject); }

void ByteArrayStream::readBytes(ByteArray& bytes, uint32_t offset, uint32_t length)
{
    // A length of 0 becomes the available count for the stream, but the step still passes on the
    // 0, which makes source.readBytes take all that source has available.
    readThrough(length ? length : bytesAvailable(), [&](ByteArray& source) { source.readBytes(bytes, offset, length); });
}

void ByteArrayStream::readBytes(const Ref<ByteArray>& bytes, uint32_t offset, uint32_t length)
{
    requireBytes(bytes);
    readBytes(*bytes, offset, length);
}

std::string ByteArrayStream::readUTFBytes(uint32_t length)
{
    std::string text;
    readThrough(length, [&](ByteArray& bytes) { text = bytes.readUTFBytes(length); });
    return text;
}

std::string ByteArrayStream::readMultiByte(uint32_t length, std::string_view charSet)
{
    std::string text;
    readThrough(length, [&](ByteArray& bytes) { text = bytes.readMultiByte(length, charSet); });
    return text;
}

void ByteArrayStream::writeBoolean(bool value) { writeThrough([&](ByteArray& b) { b.writeBoolean(value); }); }
void ByteArrayStream::writeByte(int32_t value) { writeThrough([&](ByteArray& b) { b.writeByte(value); }); }
void ByteArrayStream::writeShort(int32_t value) { writeThrough([&](ByteArray& b) { b.writeShort(value); }); }
void ByteArrayStream::writeInt(int32_t value) { writeThrough([&](ByteArray& b) { b.writeInt(value); }); }
void ByteArrayStream::writeUnsignedInt(uint32_t value) { writeThrough([&](ByteArray& b) { b.writeUnsignedInt(value); }); }
void ByteArrayStream::writeFloat(double value) { writeThrough([&](ByteArray& b) { b.writeFloat(value); }); }
void ByteArrayStream::writeDouble(double value) { writeThrough([&](ByteArray& b) { b.writeDouble(value); }); }
void ByteArrayStream::writeUTF(std::string_view text) { writeThrough([&](ByteArray& b) { b.writeUTF(text); }); }
void ByteArrayStream::writeUTFBytes(std::string_view text) { writeThrough([&](ByteArray& b) { b.writeUTFBytes(text); }); }
void ByteArrayStream::writeObject(const Value& value) { writeThrough([&](ByteArray& b) { b.writeObject(value); }); }

void ByteArrayStream::writeBytes(const ByteArray& bytes, uint32_t offset, uint32_t length)
{
    writeThrough([&](ByteArray& b) { b.writeBytes(bytes, offset, length); });
}

void ByteArrayStream::writeBytes(const Ref<ByteArray>& bytes, uint32_t offset, uint32_t length)
{
    requireBytes(bytes);
    writeBytes(*bytes, offset, length);
}

void ByteArrayStream::writeMultiByte(std::string_view text, std::string_view charSet)
{
    writeThrough([&](ByteArray& b) { b.writeMultiByte(text, charSet); });
}

}
