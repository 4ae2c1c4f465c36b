#pragma once

// Writes a data table file: one AMF3 value, an anonymous object whose properties are the
// records in the source's key order. A record named in `compressed` is written as an AMF3
// byte array holding zlib(AMF3(record)), the form the reader inflates on first use.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace respack {

class TableWriter {
public:
    // `table` must be an object (std::invalid_argument otherwise); every name in
    // `compressed` must be one of its keys.
    static std::vector<uint8_t> write(const runtime::Value& table, const std::set<std::string>& compressed);
    // AMF3 of one value, with its own reference tables.
    static std::vector<uint8_t> amf3(const runtime::Value& value);
    // zlib (RFC 1950) at level 9.
    static std::vector<uint8_t> zlib(const std::vector<uint8_t>& data);
};

}
