#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace runtime::utils {

// Decodes one AMF3 value (the body of ByteArray.readObject) into a Value, with its own
// string, object and traits reference tables. Successive readValue calls share the tables
// (ByteArray.readObject starts a fresh reader for every value, as the platform does).
//
// Mapping: integer -> Int; double -> Number; string -> String; XML and XML document -> their
// text; date -> Date instance; byte array -> ByteArray instance; dense array -> Array; array
// with named members -> Object (named members first, then "0", "1", ...); object, sealed or
// dynamic -> Object (class name dropped); vectors -> Array; dictionary -> Object keyed by the
// keys' text. Externalizable objects cannot be decoded and raise Error, and so does cyclic
// data (a container referring to itself), which reference-counted values could never free.
//
// Hostile input is bounded: lengths and counts are checked against the bytes left, references
// against their tables, nesting against maxDepth, and the text the stream expands into
// through references against ByteArray::maxInflatedSize(), a reference counting as everything
// it stands for. Every failure is an Error (EOFError
// when the data ends early); nothing is read out of bounds.
class Amf3Reader {
public:
    static constexpr int maxDepth = 256;
    // What one decoded value counts against the size cap besides its text.
    static constexpr size_t kNodeCost = 16;

    Amf3Reader(const uint8_t* data, size_t size, size_t position = 0);

    Value readValue();
    size_t position() const { return mPos; }

private:
    struct Traits {
        std::vector<std::string_view> sealed;
        bool dynamic = false;
        // No sealed name repeats, so sealed members need no repeated-key check.
        bool distinct = true;
    };
    // An entry of the object table; an open container is one still being read.
    struct Slot {
        Value value;
        bool open;
        // What it expands to, and where the expansion count stood when it was opened.
        size_t weight;
        size_t start;
    };

    Value readValue(int depth);
    uint8_t readU8();
    uint32_t readU29();
    double readDouble();
    uint32_t readBE32();
    // Views into the input, which outlives the reader.
    std::string_view readString();
    std::string_view readRawText(size_t size);
    const Value& objectRef(uint32_t header);
    // Enters a value in the object table; an open container is one still being read.
    size_t addObject(const Value& value, bool open);
    // Records what a finished container expands to, for the references to it.
    void close(size_t slot);
    void needCount(size_t count, size_t bytesEach) const;
    void charge(size_t bytes);

    Value readXml(int depth);
    Value readDate();
    Value readArray(int depth);
    Value readObject(int depth);
    Value readByteArray();
    Value readVector(uint8_t marker, int depth);
    Value readDictionary(int depth);

    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
    size_t mCharged = 0;
    size_t mLimit;
    std::vector<std::string_view> mStrings;
    std::vector<Slot> mObjects;
    std::vector<Traits> mTraits;
};

}
