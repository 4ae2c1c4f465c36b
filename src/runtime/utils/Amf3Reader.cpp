#include "runtime/utils/Amf3Reader.h"

#include <bit>
#include <cstring>
#include <unordered_set>

#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/detail/ObjectBuilder.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::utils {

namespace {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

[[noreturn]] void fail(const std::string& what) { throw Error("AMF3: " + what); }

// Once per traits, so the objects sharing them need no repeated-key check.
bool distinct(const std::vector<std::string_view>& names)
{
    if (names.size() <= 16) {
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return false;
        return true;
    }
    std::unordered_set<std::string_view> seen(names.begin(), names.end());
    return seen.size() == names.size();
}

[[noreturn]] void eof() { throw EOFError("Error #2030: End of file was encountered.", 2030); }

}

Amf3Reader::Amf3Reader(const uint8_t* data, size_t size, size_t position)
    : mData(data)
    , mSize(size)
    , mPos(position)
    , mLimit(ByteArray::maxInflatedSize())
{
}

Value Amf3Reader::readValue() { return readValue(0); }

uint8_t Amf3Reader::readU8()
{
    if (mPos >= mSize)
        eof();
    return mData[mPos++];
}

uint32_t Amf3Reader::readU29()
{
    // Most headers and lengths fit one byte.
    if (mPos < mSize && !(mData[mPos] & 0x80))
        return mData[mPos++];
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t b = readU8();
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return (value << 8) | readU8();
}

uint32_t Amf3Reader::readBE32()
{
    if (mSize - mPos < 4 || mPos > mSize)
        eof();
    uint32_t v = (uint32_t(mData[mPos]) << 24) | (uint32_t(mData[mPos + 1]) << 16) | (uint32_t(mData[mPos + 2]) << 8) | mData[mPos + 3];
    mPos += 4;
    return v;
}

double Amf3Reader::readDouble()
{
    uint64_t hi = readBE32();
    uint64_t bits = (hi << 32) | readBE32();
    return std::bit_cast<double>(bits);
}

void Amf3Reader::needCount(size_t count, size_t bytesEach) const
{
    size_t left = mPos <= mSize ? mSize - mPos : 0;
    if (count > left / bytesEach)
        eof();
}

void Amf3Reader::charge(size_t bytes)
{
    mCharged += bytes;
    if (mCharged > mLimit)
        fail("decoded text over the size limit");
}

std::string_view Amf3Reader::readRawText(size_t size)
{
    needCount(size, 1);
    charge(size);
    std::string_view s(reinterpret_cast<const char*>(mData + mPos), size);
    mPos += size;
    return s;
}

std::string_view Amf3Reader::readString()
{
    uint32_t header = readU29();
    if (!(header & 1)) {
        uint32_t index = header >> 1;
        if (index >= mStrings.size())
            fail("string reference " + std::to_string(index) + " out of range");
        charge(mStrings[index].size());
        return mStrings[index];
    }
    std::string_view s = readRawText(header >> 1);
    if (!s.empty())
        mStrings.push_back(s);
    return s;
}

const Value& Amf3Reader::objectRef(uint32_t header)
{
    uint32_t index = header >> 1;
    if (index >= mObjects.size())
        fail("object reference " + std::to_string(index) + " out of range");
    Slot& slot = mObjects[index];
    // Values are reference-counted, so a container holding itself could never be freed;
    // hostile input could leak memory with every message.
    if (slot.open)
        fail("object " + std::to_string(index) + " refers to itself (cyclic data is not supported)");
    // A reference stands for its whole target: charging what it expands to bounds every later
    // walk of the decoded value (text conversion, record fill), which sees a tree, not the
    // shared graph, so a few hundred bytes of nested references cannot grow exponentially.
    charge(slot.weight);
    return slot.value;
}

size_t Amf3Reader::addObject(const Value& value, bool open)
{
    size_t weight = value.isString() ? value.asString().size() + kNodeCost : kNodeCost;
    mObjects.push_back(Slot { value, open, weight, mCharged });
    return mObjects.size() - 1;
}

void Amf3Reader::close(size_t slot)
{
    mObjects[slot].open = false;
    mObjects[slot].weight = mCharged - mObjects[slot].start + kNodeCost;
}

Value Amf3Reader::readValue(int depth)
{
    if (depth > maxDepth)
        fail("nesting deeper than " + std::to_string(maxDepth));
    charge(kNodeCost);
    uint8_t marker = readU8();
    switch (marker) {
    case kUndefined:
        return Value();
    case kNull:
        return Value(nullptr);
    case kFalse:
        return Value(false);
    case kTrue:
        return Value(true);
    case kInteger: {
        uint32_t v = readU29();
        // 29-bit two's complement.
        int32_t i = (v & 0x10000000u) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
        return Value(i);
    }
    case kDouble:
        return Value(readDouble());
    case kString:
        return Value(readString());
    case kXmlDoc:
    case kXml:
        return readXml(depth);
    case kDate:
        return readDate();
    case kArray:
        return readArray(depth + 1);
    case kObject:
        return readObject(depth + 1);
    case kByteArray:
        return readByteArray();
    case kVectorInt:
    case kVectorUint:
    case kVectorDouble:
    case kVectorObject:
        return readVector(marker, depth + 1);
    case kDictionary:
        return readDictionary(depth + 1);
    default:
        fail("unknown marker " + std::to_string(marker));
    }
}

Value Amf3Reader::readXml(int)
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    Value text(readRawText(header >> 1));
    addObject(text, false);
    return text;
}

Value Amf3Reader::readDate()
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    Value date(make<Date>(readDouble()));
    addObject(date, false);
    return date;
}

Value Amf3Reader::readArray(int depth)
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    uint32_t dense = header >> 1;
    needCount(dense, 1);
    std::string_view key = readString();
    if (key.empty()) {
        Value array = Value::newArray();
        size_t slot = addObject(array, true);
        ValueArray& items = array.asArray();
        items.reserve(dense);
        for (uint32_t i = 0; i < dense; ++i)
            items.push_back(readValue(depth));
        close(slot);
        return array;
    }
    // Named members make it an object: the names first, then the dense part by index.
    Value object = Value::newObject();
    size_t slot = addObject(object, true);
    detail::ObjectBuilder builder(object.asObject());
    while (!key.empty()) {
        Value v = readValue(depth);
        builder.set(key, std::move(v));
        key = readString();
    }
    for (uint32_t i = 0; i < dense; ++i)
        builder.set(std::to_string(i), readValue(depth));
    close(slot);
    return object;
}

Value Amf3Reader::readObject(int depth)
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    size_t traitsIndex = 0;
    if ((header & 3) == 1) {
        uint32_t index = header >> 2;
        if (index >= mTraits.size())
            fail("traits reference " + std::to_string(index) + " out of range");
        traitsIndex = index;
    } else if ((header & 7) == 7) {
        std::string className(readString());
        fail("externalizable class \"" + className + "\" cannot be decoded");
    } else {
        Traits t;
        t.dynamic = (header & 8) != 0;
        uint32_t sealedCount = header >> 4;
        readString(); // class name: decoded objects are untyped
        needCount(sealedCount, 1);
        t.sealed.reserve(sealedCount);
        for (uint32_t i = 0; i < sealedCount; ++i)
            t.sealed.push_back(readString());
        t.distinct = distinct(t.sealed);
        mTraits.push_back(std::move(t));
        traitsIndex = mTraits.size() - 1;
    }
    // By index: reading members may add traits and move the table.
    const size_t sealedCount = mTraits[traitsIndex].sealed.size();
    const bool dynamic = mTraits[traitsIndex].dynamic;
    const bool distinct = mTraits[traitsIndex].distinct;
    needCount(sealedCount, 1);
    Value object = Value::newObject();
    size_t slot = addObject(object, true);
    auto& entries = object.asObject().entries();
    entries.reserve(sealedCount + (dynamic ? 8 : 0));
    if (distinct) {
        for (size_t i = 0; i < sealedCount; ++i) {
            std::string_view name = mTraits[traitsIndex].sealed[i];
            charge(name.size());
            Value v = readValue(depth);
            entries.emplace_back(name, std::move(v));
        }
    }
    detail::ObjectBuilder builder(object.asObject());
    if (!distinct) {
        for (size_t i = 0; i < sealedCount; ++i) {
            std::string_view name = mTraits[traitsIndex].sealed[i];
            charge(name.size());
            Value v = readValue(depth);
            builder.set(name, std::move(v));
        }
    }
    if (dynamic) {
        for (std::string_view key = readString(); !key.empty(); key = readString()) {
            Value v = readValue(depth);
            builder.set(key, std::move(v));
        }
    }
    close(slot);
    return object;
}

Value Amf3Reader::readByteArray()
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    size_t size = header >> 1;
    needCount(size, 1);
    Value bytes(make<ByteArray>(mData + mPos, size));
    mPos += size;
    addObject(bytes, false);
    return bytes;
}

Value Amf3Reader::readVector(uint8_t marker, int depth)
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    uint32_t count = header >> 1;
    readU8(); // fixed-length flag
    Value array = Value::newArray();
    ValueArray& items = array.asArray();
    if (marker == kVectorObject) {
        readString(); // element type name
        needCount(count, 1);
        size_t slot = addObject(array, true);
        items.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            items.push_back(readValue(depth));
        close(slot);
        return array;
    }
    needCount(count, marker == kVectorDouble ? 8 : 4);
    size_t slot = addObject(array, true);
    charge(size_t(count) * kNodeCost);
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (marker == kVectorInt)
            items.emplace_back(static_cast<int32_t>(readBE32()));
        else if (marker == kVectorUint)
            items.emplace_back(readBE32());
        else
            items.emplace_back(readDouble());
    }
    close(slot);
    return array;
}

Value Amf3Reader::readDictionary(int depth)
{
    uint32_t header = readU29();
    if (!(header & 1))
        return objectRef(header);
    uint32_t count = header >> 1;
    readU8(); // weak-keys flag
    needCount(count, 2);
    Value object = Value::newObject();
    size_t slot = addObject(object, true);
    detail::ObjectBuilder builder(object.asObject());
    for (uint32_t i = 0; i < count; ++i) {
        Value key = readValue(depth);
        std::string name = key.toString();
        charge(name.size());
        Value v = readValue(depth);
        builder.set(std::move(name), std::move(v));
    }
    close(slot);
    return object;
}

}
