#include "runtime/net/URLVariables.h"

#include "runtime/Errors.h"
#include "runtime/net/PercentEncoding.h"

namespace runtime::net {

namespace {

[[noreturn]] void malformed()
{
    throw Error("Error #2101: The String passed to URLVariables.decode() must be a URL-encoded query string "
                "containing name/value pairs.",
        2101);
}

}

URLVariables::URLVariables(std::string_view source)
{
    if (!source.empty())
        decode(source);
}

void URLVariables::decode(std::string_view source)
{
    // Decoded whole before anything is added, so a malformed text changes nothing.
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t i = 0;
    while (i <= source.size()) {
        size_t end = source.find('&', i);
        if (end == std::string_view::npos)
            end = source.size();
        std::string_view pair = source.substr(i, end - i);
        i = end + 1;
        if (pair.empty())
            continue;
        size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            malformed();
        auto name = percentDecode(pair.substr(0, eq), true);
        auto value = percentDecode(pair.substr(eq + 1), true);
        if (!name || !value)
            malformed();
        pairs.emplace_back(std::move(*name), std::move(*value));
    }
    for (auto& [name, value] : pairs) {
        Value existing = get(name);
        if (existing.isUndefined())
            set(name, Value(value));
        else if (existing.isArray())
            existing.push(Value(value));
        else
            set(name, Value::newArray({ existing, Value(value) }));
    }
}

std::string URLVariables::toString() const
{
    std::string out;
    auto append = [&](const std::string& name, const Value& value) {
        if (!out.empty())
            out += '&';
        out += percentEncode(name);
        out += '=';
        out += percentEncode(value.toString());
    };
    for (auto& [name, value] : mEntries) {
        if (value.isArray()) {
            for (auto& item : value.asArray())
                append(name, item);
        } else {
            append(name, value);
        }
    }
    return out;
}

bool URLVariables::has(std::string_view name) const
{
    for (auto& e : mEntries) {
        if (e.first == name)
            return true;
    }
    return false;
}

Value URLVariables::get(std::string_view name) const
{
    for (auto& e : mEntries) {
        if (e.first == name)
            return e.second;
    }
    return {};
}

void URLVariables::set(std::string_view name, Value value)
{
    for (auto& e : mEntries) {
        if (e.first == name) {
            e.second = std::move(value);
            return;
        }
    }
    mEntries.emplace_back(std::string(name), std::move(value));
}

bool URLVariables::remove(std::string_view name)
{
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
        if (it->first == name) {
            mEntries.erase(it);
            return true;
        }
    }
    return false;
}

}
