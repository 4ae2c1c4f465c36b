#pragma once

#include <string>

#include "lumo/net/data/ArrayObj.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/JSON.h"

namespace records_test {

// Every field of a record as text, nested records and record lists followed, each value with
// its type: two records that dump alike hold the same values.
inline std::string dump(const runtime::Value& v);

inline std::string dump(lumo::net::data::ProtoObj& record)
{
    if (auto* list = dynamic_cast<lumo::net::data::ArrayObj*>(&record))
        return "list" + dump(runtime::Value(list->value()));
    std::string out = "{";
    for (const lumo::net::data::Field* f : record.recordTable().allFields())
        out += std::string(f->name) + "=" + dump(record.getProperty(f->name)) + ";";
    return out + "}";
}

inline std::string dump(const runtime::Value& v)
{
    using runtime::Value;
    switch (v.type()) {
    case Value::Type::Instance:
        if (auto record = v.as<lumo::net::data::ProtoObj>())
            return dump(*record);
        return v.toString();
    case Value::Type::Array: {
        std::string out = "[";
        for (const Value& item : v.asArray())
            out += dump(item) + ",";
        return out + "]";
    }
    case Value::Type::Object: {
        std::string out = "o{";
        for (const auto& [key, member] : v.asObject().entries())
            out += key + ":" + dump(member) + ",";
        return out + "}";
    }
    default:
        return std::to_string(static_cast<int>(v.type())) + ":" + v.toString();
    }
}

}
