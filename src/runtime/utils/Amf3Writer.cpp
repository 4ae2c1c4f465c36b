/*
 * Turns values into AMF3 bytes appended to one growing buffer, each as a marker byte followed by
 * its body. Containers recurse through the depth-counting writeValue, while the typed writes emit
 * their own marker and header and hand nested values to the same routine. Strings, objects and
 * traits each have a table that numbers entries in the order they are first written, and a repeat
 * is written as its number. A decoder rebuilds those tables by counting in the same order, so an
 * entry that is skipped or added out of turn makes later references point at the wrong thing.
 */
#include "runtime/utils/Amf3Writer.h"

#include <bit>
#include <cmath>

#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace runtime::utils {

namespace {

// Range of a signed 29-bit integer, -268435456 to 268435455. Numbers outside it are written as
// doubles.
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;
constexpr uint32_t kU29Max = (1u << 29) - 1;

}

// Writes 7 bits per byte, highest first, with 0x80 set on a byte when another follows. For example
// 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44.
void Amf3Writer::writeU29(uint32_t v)
{
    if (v > kU29Max)
        throw RangeError("AMF3: length or count over 2^29");
    if (v < 0x80) {
        writeU8(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        writeU8(static_cast<uint8_t>((v >> 7) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        writeU8(static_cast<uint8_t>((v >> 14) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0x7F));
    } else {
        // A fourth byte is always the last, so it needs no continuation flag and carries 8 bits.
        // That gives 7 + 7 + 7 + 8 = 29 bits, which is why the shifts here are 22, 15 and 8
        // instead of multiples of 7.
        writeU8(static_cast<uint8_t>((v >> 22) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0xFF));
    }
}

void Amf3Writer::writeBE32(uint32_t v)
{
    writeU8(static_cast<uint8_t>(v >> 24));
    writeU8(static_cast<uint8_t>(v >> 16));
    writeU8(static_cast<uint8_t>(v >> 8));
    writeU8(static_cast<uint8_t>(v));
}

// Sends the high word first, so the double is big-endian whatever the host's byte order.
void Amf3Writer::writeDoubleBits(double d)
{
    uint64_t bits = std::bit_cast<uint64_t>(d);
    writeBE32(static_cast<uint32_t>(bits >> 32));
    writeBE32(static_cast<uint32_t>(bits));
}

void Amf3Writer::writeString(std::string_view s)
{
    // The empty string is length 0 with the inline bit set, which gives 0x01. It never enters the
    // table, so it must not use up an index.
    if (s.empty()) {
        writeU8(0x01);
        return;
    }
    auto it = mStrings.find(std::string(s));
    if (it != mStrings.end()) {
        // The low bit tells the two forms apart: 0 for a table index, 1 for a length with the
        // bytes following. The string with index 3 is therefore written as 6.
        writeU29(it->second << 1);
        return;
    }
    // The inline bit leaves 28 bits for the length. Checking before the shift keeps a huge size
    // from being cut down to a plausible small one by the cast.
    if (s.size() > (kU29Max >> 1))
        throw RangeError("AMF3: string too long");
    writeU29(static_cast<uint32_t>(s.size() << 1) | 1);
    mOut.insert(mOut.end(), s.begin(), s.end());
    // The index is the table size before insertion, so the first non-empty string gets 0.
    uint32_t index = static_cast<uint32_t>(mStrings.size());
    mStrings.emplace(std::string(s), index);
}

void Amf3Writer::writeNumber(double d)
{
    // NaN fails the range comparisons and so goes out as a double. Negative zero is kept out of
    // the integer form because that form would lose its sign.
    bool whole = d >= kIntMin && d <= kIntMax && std::trunc(d) == d && !(d == 0 && std::signbit(d));
    if (whole) {
        writeU8(0x04);
        // Masking keeps the low 29 bits of the two's complement value, so -1 becomes 0x1FFFFFFF
        // and is written as four 0xFF bytes. Without the mask writeU29 would reject every negative
        // number.
        writeU29(static_cast<uint32_t>(static_cast<int32_t>(d)) & kU29Max);
    } else {
        writeU8(0x05);
        writeDoubleBits(d);
    }
}

// On false the caller must write the inline form, whose first U29 has its low bit set. The object
// is numbered here, before its contents are written, so a container gets a lower index than
// anything nested in it.
bool Amf3Writer::writeObjectRef(const void* identity)
{
    if (identity) {
        auto it = mObjects.find(identity);
        if (it != mObjects.end()) {
            writeU29(it->second << 1);
            return true;
        }
        mObjects.emplace(identity, mObjectCount);
    }
    // Counts objects without an identity too. They can never be referred to later but still occupy
    // an index, so the size of mObjects can't stand in for this counter.
    ++mObjectCount;
    return false;
}

void Amf3Writer::writeValue(const Value& value) { writeValue(value, 0); }

// mOpen holds just the containers whose contents are being written at this moment. An array that
// appears twice side by side is therefore a normal reference, while one found inside itself is
// refused.
void Amf3Writer::refuseCycle(const void* identity) const
{
    if (mOpen.count(identity))
        throw TypeError("AMF3: cyclic data cannot be written");
}

// The outermost value has depth 0 and each container adds one, so depth 256 is still accepted and
// 257 raises Error. This bounds the recursion on the call stack.
void Amf3Writer::writeValue(const Value& value, int depth)
{
    if (depth > maxDepth)
        throw Error("AMF3: nesting deeper than " + std::to_string(maxDepth));
    switch (value.type()) {
    case Value::Type::Undefined:
        writeU8(0x00);
        return;
    case Value::Type::Null:
        writeU8(0x01);
        return;
    case Value::Type::Bool:
        writeU8(value.asBool() ? 0x03 : 0x02);
        return;
    case Value::Type::Int:
    case Value::Type::Number:
        writeNumber(value.toNumber());
        return;
    case Value::Type::String:
        writeU8(0x06);
        writeString(value.asString());
        return;
    case Value::Type::Array: {
        const void* identity = value.identity();
        // Has to come before writeObjectRef: an open container is already in the object table, so
        // a cycle would otherwise be written as an ordinary reference.
        refuseCycle(identity);
        writeU8(0x09);
        if (!writeObjectRef(identity)) {
            mOpen.insert(identity);
            writeArray(value.asArray(), depth + 1);
            mOpen.erase(identity);
        }
        return;
    }
    case Value::Type::Object: {
        const void* identity = value.identity();
        refuseCycle(identity);
        writeU8(0x0A);
        if (!writeObjectRef(identity)) {
            mOpen.insert(identity);
            writeDynamicObject(value.asObject(), depth + 1);
            mOpen.erase(identity);
        }
        return;
    }
    case Value::Type::Instance:
        break;
    }
    // Instances share the object table with arrays and plain objects, so the same ByteArray
    // written twice becomes a reference the second time.
    const Ref<Object>& instance = value.instance();
    if (auto bytes = std::dynamic_pointer_cast<ByteArray>(instance)) {
        writeU8(0x0C);
        if (!writeObjectRef(bytes.get())) {
            writeU29(static_cast<uint32_t>(bytes->length()) << 1 | 1);
            mOut.insert(mOut.end(), bytes->bytes().begin(), bytes->bytes().end());
        }
        return;
    }
    if (auto date = std::dynamic_pointer_cast<Date>(instance)) {
        writeU8(0x08);
        if (!writeObjectRef(date.get())) {
            // A date has no length, so this U29 is just the inline bit. The time follows as a
            // double.
            writeU8(0x01);
            writeDoubleBits(date->time());
        }
        return;
    }
    if (auto node = std::dynamic_pointer_cast<xml::XML>(instance)) {
        writeU8(0x0B);
        if (!writeObjectRef(node.get())) {
            // XML travels as its serialized text. The text is written raw and does not enter the
            // string table, even if the same string was written before.
            std::string text = node->toXMLString();
            writeU29(static_cast<uint32_t>(text.size() << 1) | 1);
            mOut.insert(mOut.end(), text.begin(), text.end());
        }
        return;
    }
    throw TypeError("AMF3: " + instance->className() + " cannot be written");
}

void Amf3Writer::writeArray(const ValueArray& items, int depth)
{
    // The dense count shares its U29 with the inline bit, so three items give 7.
    writeU29(static_cast<uint32_t>(items.size() << 1) | 1);
    writeU8(0x01); // no named members
    for (const Value& item : items)
        writeValue(item, depth);
}

// `key` identifies a class layout, and two objects may share traits only if their keys match. The
// low bits say what follows: 01 is an inline object with a traits reference, 11 an inline object
// with inline traits. With inline traits, 8 marks a dynamic class and the sealed count starts at
// bit 4, so two sealed members on a dynamic class give 43.
void Amf3Writer::writeTraits(const std::string& key, std::string_view className, const std::vector<std::string>& sealed, bool dynamic)
{
    auto it = mTraits.find(key);
    if (it != mTraits.end()) {
        writeU29(it->second << 2 | 1);
        return;
    }
    uint32_t index = static_cast<uint32_t>(mTraits.size());
    mTraits.emplace(key, index);
    writeU29(static_cast<uint32_t>(sealed.size() << 4) | (dynamic ? 8 : 0) | 3);
    writeString(className);
    for (const std::string& name : sealed)
        writeString(name);
}

void Amf3Writer::writeDynamicObject(const ValueObject& object, int depth)
{
    static const std::vector<std::string> kNoSealed;
    // Plain objects share one traits entry: no class name, no sealed members, dynamic. The first
    // is written as 0x0B plus an empty name, later ones as a reference. The single zero character
    // can't equal a key from writeTypedObject, since those end in "d", "s" or a member name after
    // a \1.
    writeTraits(std::string(1, '\0'), "", kNoSealed, true);
    for (const auto& [key, member] : object.entries()) {
        // An empty name would end the member list; such a member cannot be written.
        if (key.empty())
            continue;
        writeString(key);
        writeValue(member, depth);
    }
    // The empty name ends the member list.
    writeU8(0x01);
}

// Sealed values are written without names, in the order the traits list them, so a decoder pairs
// them by position.
void Amf3Writer::writeTypedObject(std::string_view className, const std::vector<std::string>& sealed, const ValueObject& members, bool dynamic)
{
    writeU8(0x0A);
    // Passing null takes an object index without making the object findable. The other typed
    // writes do the same to keep later references aligned.
    writeObjectRef(nullptr);
    std::string key(className);
    key += dynamic ? "\1d" : "\1s";
    // Member names and the dynamic flag are part of the key, so the same class name with a
    // different layout gets traits of its own.
    for (const std::string& name : sealed)
        key += "\1" + name;
    writeTraits(key, className, sealed, dynamic);
    for (const std::string& name : sealed)
        writeValue(members.get(name), 1);
    if (dynamic) {
        for (const auto& [name, member] : members.entries()) {
            bool isSealed = false;
            for (const std::string& s : sealed)
                isSealed = isSealed || s == name;
            // Sealed members already went out in their slots and would otherwise appear twice. An
            // empty name would end the list early.
            if (isSealed || name.empty())
                continue;
            writeString(name);
            writeValue(member, 1);
        }
        writeU8(0x01);
    }
}

void Amf3Writer::writeDate(double time)
{
    writeU8(0x08);
    writeObjectRef(nullptr);
    writeU8(0x01);
    writeDoubleBits(time);
}

void Amf3Writer::writeXml(std::string_view text)
{
    writeU8(0x0B);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(text.size() << 1) | 1);
    mOut.insert(mOut.end(), text.begin(), text.end());
}

// Has the same body as writeXml under a different marker, so a decoder can tell the two kinds of
// XML apart.
void Amf3Writer::writeXmlDocument(std::string_view text)
{
    writeU8(0x07);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(text.size() << 1) | 1);
    mOut.insert(mOut.end(), text.begin(), text.end());
}

void Amf3Writer::writeByteArray(std::span<const uint8_t> bytes)
{
    writeU8(0x0C);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(bytes.size() << 1) | 1);
    mOut.insert(mOut.end(), bytes.begin(), bytes.end());
}

// Elements are fixed-size and carry no markers of their own. The count comes first, then a byte
// saying whether the length is fixed.
void Amf3Writer::writeIntVector(std::span<const int32_t> items, bool fixed)
{
    writeU8(0x0D);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(items.size() << 1) | 1);
    writeU8(fixed ? 1 : 0);
    for (int32_t v : items)
        writeBE32(static_cast<uint32_t>(v));
}

void Amf3Writer::writeUintVector(std::span<const uint32_t> items, bool fixed)
{
    writeU8(0x0E);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(items.size() << 1) | 1);
    writeU8(fixed ? 1 : 0);
    for (uint32_t v : items)
        writeBE32(v);
}

void Amf3Writer::writeDoubleVector(std::span<const double> items, bool fixed)
{
    writeU8(0x0F);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(items.size() << 1) | 1);
    writeU8(fixed ? 1 : 0);
    for (double v : items)
        writeDoubleBits(v);
}

// Unlike the numeric vectors, each item is a full value with its own marker, and the type name
// goes through the string table. Items start at depth 1 because the vector itself is the outer
// level.
void Amf3Writer::writeObjectVector(std::string_view typeName, const ValueArray& items, bool fixed)
{
    writeU8(0x10);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(items.size() << 1) | 1);
    writeU8(fixed ? 1 : 0);
    writeString(typeName);
    for (const Value& item : items)
        writeValue(item, 1);
}

// Keys are full values like the entries' values, so an object used as a key takes an object index
// and can be referred to later.
void Amf3Writer::writeDictionary(const std::vector<std::pair<Value, Value>>& entries, bool weakKeys)
{
    writeU8(0x11);
    writeObjectRef(nullptr);
    writeU29(static_cast<uint32_t>(entries.size() << 1) | 1);
    writeU8(weakKeys ? 1 : 0);
    for (const auto& [key, value] : entries) {
        writeValue(key, 1);
        writeValue(value, 1);
    }
}

}
