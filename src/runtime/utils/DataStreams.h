#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace runtime::utils {

class ByteArray;

// What a byte buffer, a file stream and a socket read alike, so a decoder is written once
// against any of them. Byte order and the behaviour at the end of the data are each
// stream's own (an EOFError when too few bytes are there).
class IDataInput {
public:
    virtual ~IDataInput() = default;

    virtual uint32_t bytesAvailable() const = 0;
    virtual std::string endian() const = 0;
    virtual void setEndian(std::string_view endian) = 0;

    virtual bool readBoolean() = 0;
    virtual int32_t readByte() = 0;
    virtual uint32_t readUnsignedByte() = 0;
    virtual int32_t readShort() = 0;
    virtual uint32_t readUnsignedShort() = 0;
    virtual int32_t readInt() = 0;
    virtual uint32_t readUnsignedInt() = 0;
    virtual double readFloat() = 0;
    virtual double readDouble() = 0;
    // `length` bytes (0: all available) into `bytes` at `offset`.
    virtual void readBytes(ByteArray& bytes, uint32_t offset = 0, uint32_t length = 0) = 0;
    virtual std::string readUTF() = 0;
    virtual std::string readUTFBytes(uint32_t length) = 0;
    virtual std::string readMultiByte(uint32_t length, std::string_view charSet) = 0;
    virtual Value readObject() = 0;

protected:
    IDataInput() = default;
    IDataInput(const IDataInput&) = default;
    IDataInput& operator=(const IDataInput&) = default;
};

// What the same three write alike.
class IDataOutput {
public:
    virtual ~IDataOutput() = default;

    virtual std::string endian() const = 0;
    virtual void setEndian(std::string_view endian) = 0;

    virtual void writeBoolean(bool value) = 0;
    virtual void writeByte(int32_t value) = 0;
    virtual void writeShort(int32_t value) = 0;
    virtual void writeInt(int32_t value) = 0;
    virtual void writeUnsignedInt(uint32_t value) = 0;
    virtual void writeFloat(double value) = 0;
    virtual void writeDouble(double value) = 0;
    // `length` bytes (0: everything after offset) of `bytes` from `offset`.
    virtual void writeBytes(const ByteArray& bytes, uint32_t offset = 0, uint32_t length = 0) = 0;
    virtual void writeUTF(std::string_view text) = 0;
    virtual void writeUTFBytes(std::string_view text) = 0;
    virtual void writeMultiByte(std::string_view text, std::string_view charSet) = 0;
    virtual void writeObject(const Value& value) = 0;

protected:
    IDataOutput() = default;
    IDataOutput(const IDataOutput&) = default;
    IDataOutput& operator=(const IDataOutput&) = default;
};

}
