#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Object.h"

namespace runtime::net {

// URL-encoded form variables in insertion order. A name that occurs several times in a
// decoded text holds an array of its values; an array value is encoded as repeated names.
// Variables are also reachable as named properties (`getProperty("user")`).
class URLVariables : public Object {
public:
    URLVariables() = default;
    // Decodes `source` when it is not empty.
    explicit URLVariables(std::string_view source);

    std::string className() const override { return "runtime.net::URLVariables"; }

    // Adds the pairs of "a=1&b=2"; a pair without "=" raises Error #2101.
    void decode(std::string_view source);
    std::string toString() const;

    bool has(std::string_view name) const;
    // Undefined when absent.
    Value get(std::string_view name) const;
    // Keeps the position of an existing name.
    void set(std::string_view name, Value value);
    bool remove(std::string_view name);
    const std::vector<std::pair<std::string, Value>>& entries() const { return mEntries; }

    Value getProperty(std::string_view name) override { return get(name); }
    void setProperty(std::string_view name, const Value& value) override { set(name, value); }

private:
    std::vector<std::pair<std::string, Value>> mEntries;
};

}
