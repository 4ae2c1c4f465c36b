#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/JSON.h"
#include "runtime/utils/Amf3Writer.h"
#include "runtime/utils/ByteArray.h"
#include "support/TempDir.h"

namespace common_test {

// A record packed as the tables store it: zlib over its AMF3 bytes.
inline runtime::Value packed(const runtime::Value& record)
{
    runtime::utils::Amf3Writer writer;
    writer.writeValue(record);
    auto bytes = runtime::make<runtime::utils::ByteArray>(writer.take());
    bytes->compress("zlib");
    return runtime::Value(bytes);
}

inline std::string amf3(const runtime::Value& value)
{
    runtime::utils::Amf3Writer writer;
    writer.writeValue(value);
    const auto& b = writer.bytes();
    return std::string(b.begin(), b.end());
}

// Writes `table` as "vqResources/dat/<name>.dat" below `root` (an application or storage
// directory).
inline void writeTable(const std::string& root, const std::string& name, const runtime::Value& table)
{
    testing_support::TempDir::write(root + "/vqResources/dat/" + name + ".dat", amf3(table));
}

inline runtime::Value json(const char* text) { return runtime::JSON::parse(text); }

}
