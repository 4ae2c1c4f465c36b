#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/Value.h"

namespace runtime::utils {

// Encodes values in AMF3 (the body of ByteArray.writeObject), sharing repeated strings,
// objects and traits through references. Numbers that are whole and fit 29 bits are written
// as integers, as the platform does. ByteArray, Date and XML instances have their own kinds;
// other instances raise TypeError, as does a container that contains itself.
// The typed writes reach the kinds a Value has no form of (vectors, dictionaries, typed
// objects, XML), for fixtures and tools. Successive writes share the reference tables.
class Amf3Writer {
public:
    static constexpr int maxDepth = 256;

    void writeValue(const Value& value);

    void writeDate(double time);
    void writeXml(std::string_view text);
    void writeXmlDocument(std::string_view text);
    void writeByteArray(std::span<const uint8_t> bytes);
    void writeIntVector(std::span<const int32_t> items, bool fixed = false);
    void writeUintVector(std::span<const uint32_t> items, bool fixed = false);
    void writeDoubleVector(std::span<const double> items, bool fixed = false);
    void writeObjectVector(std::string_view typeName, const ValueArray& items, bool fixed = false);
    void writeDictionary(const std::vector<std::pair<Value, Value>>& entries, bool weakKeys = false);
    // An object of a named class: the sealed members in the given order, then (when dynamic)
    // the remaining members of `members`.
    void writeTypedObject(std::string_view className, const std::vector<std::string>& sealed, const ValueObject& members, bool dynamic);

    const std::vector<uint8_t>& bytes() const { return mOut; }
    std::vector<uint8_t> take() { return std::move(mOut); }

private:
    void writeValue(const Value& value, int depth);
    void writeU8(uint8_t b) { mOut.push_back(b); }
    void writeU29(uint32_t value);
    void writeDoubleBits(double d);
    void writeBE32(uint32_t v);
    void writeString(std::string_view s);
    void writeNumber(double d);
    // Writes a reference and returns true when `identity` was written before; otherwise
    // enters it in the object table.
    bool writeObjectRef(const void* identity);
    // The reader refuses cycles (see Amf3Reader), so the writer never produces them.
    void refuseCycle(const void* identity) const;
    void writeTraits(const std::string& key, std::string_view className, const std::vector<std::string>& sealed, bool dynamic);
    void writeArray(const ValueArray& items, int depth);
    void writeDynamicObject(const ValueObject& object, int depth);

    std::vector<uint8_t> mOut;
    std::unordered_map<std::string, uint32_t> mStrings;
    std::unordered_map<const void*, uint32_t> mObjects;
    std::unordered_map<std::string, uint32_t> mTraits;
    std::unordered_set<const void*> mOpen;
    uint32_t mObjectCount = 0;
};

}
