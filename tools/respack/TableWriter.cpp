#include "TableWriter.h"

#include <stdexcept>

#include <zlib.h>

#include "runtime/utils/Amf3Writer.h"
#include "runtime/utils/ByteArray.h"

namespace respack {

std::vector<uint8_t> TableWriter::amf3(const runtime::Value& value)
{
    runtime::utils::Amf3Writer writer;
    writer.writeValue(value);
    return writer.take();
}

std::vector<uint8_t> TableWriter::zlib(const std::vector<uint8_t>& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    out.resize(size);
    return out;
}

std::vector<uint8_t> TableWriter::write(const runtime::Value& table, const std::set<std::string>& compressed)
{
    if (!table.isObject())
        throw std::invalid_argument("a table must be a JSON object");
    for (const std::string& name : compressed) {
        if (!table.has(name))
            throw std::invalid_argument("no record \"" + name + "\" to compress");
    }
    runtime::Value out = runtime::Value::newObject();
    for (const auto& [key, record] : table.asObject().entries()) {
        if (compressed.count(key))
            out.set(key, runtime::make<runtime::utils::ByteArray>(zlib(amf3(record))));
        else
            out.set(key, record);
    }
    return amf3(out);
}

}
