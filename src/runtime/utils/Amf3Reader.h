#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/Value.h"

namespace runtime::utils {

// Decodes one AMF3 value (the body of ByteArray.readObject) into a Value, with its own
// string, object and traits reference tables. Successive readValue calls share the tables
// (ByteArray.readObject decodes every value with fresh ones, as the platform does).
//
// Mapping: integer -> Int; double -> Number; string -> String; XML and XML document -> their
// text; date -> Date instance; byte array -> ByteArray instance; dense array -> Array; array
// with named members -> Object (named members first, then "0", "1", ...); object, sealed or
// dynamic -> Object (class name dropped); vectors -> Array; dictionary -> Object keyed by the
// keys' text. Externalizable objects cannot be decoded and raise Error, and so does cyclic
// data (a container referring to itself), which reference-counted values could never free.
//
// Each value is read in one pass and built as it is checked. Hostile input stays bounded while
// it is read: lengths and counts are checked against the bytes left, references against their
// tables, nesting against maxDepth, and the text the stream expands into through references
// against ByteArray::maxInflatedSize(), a reference counting as everything it stands for.
// Every failure is an Error (EOFError when the data ends early); nothing is read out of bounds.
class Amf3Reader {
public:
    static constexpr int maxDepth = 256;
    // What one decoded value counts against the size cap besides its text.
    static constexpr size_t kNodeCost = 16;

    Amf3Reader(const uint8_t* data, size_t size, size_t position = 0);
    ~Amf3Reader();

    Value readValue();
    size_t position() const;

    // Decodes one value with fresh tables, as ByteArray.readObject does, and moves `position`
    // past it; on failure `position` stays. The value holds nothing of the input.
    static Value decode(const uint8_t* data, size_t size, size_t& position);

private:
    struct State;
    std::unique_ptr<State> mState;
};

}
