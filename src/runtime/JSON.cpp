#include "runtime/JSON.h"

#include <algorithm>
#include <cmath>
#include <simdjson.h>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/JSONSerializable.h"
#include "runtime/Object.h"
#include "runtime/Strings.h"
#include "runtime/detail/ObjectBuilder.h"

namespace runtime {

namespace {

Value fromNumber(double d)
{
    if (d >= INT32_MIN && d <= INT32_MAX && std::trunc(d) == d && !(d == 0 && std::signbit(d)))
        return Value(static_cast<int32_t>(d));
    return Value(d);
}

Value convert(simdjson::dom::element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT: {
        Value object = Value::newObject();
        simdjson::dom::object members = element.get_object().value_unsafe();
        object.asObject().entries().reserve(members.size());
        detail::ObjectBuilder builder(object.asObject());
        for (auto field : members)
            builder.set(field.key, convert(field.value));
        return object;
    }
    case element_type::ARRAY: {
        Value array = Value::newArray();
        simdjson::dom::array items = element.get_array().value_unsafe();
        ValueArray& out = array.asArray();
        out.reserve(items.size());
        for (auto item : items)
            out.push_back(convert(item));
        return array;
    }
    case element_type::STRING:
        return Value(std::string(element.get_string().value_unsafe()));
    case element_type::INT64:
        return Value(element.get_int64().value_unsafe());
    case element_type::UINT64:
        return Value(element.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return fromNumber(element.get_double().value_unsafe());
    case element_type::BOOL:
        return Value(element.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
        return Value(nullptr);
    }
    return Value();
}

struct LimitReached {};

class Writer {
public:
    explicit Writer(std::string gap, size_t limit = SIZE_MAX) : mGap(std::move(gap)), mLimit(limit) {}

    void write(const Value& v)
    {
        if (mOut.size() > mLimit)
            throw LimitReached {};
        switch (v.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            mOut += "null";
            return;
        case Value::Type::Bool:
            mOut += v.asBool() ? "true" : "false";
            return;
        case Value::Type::Int:
            mOut += std::to_string(v.toInt32());
            return;
        case Value::Type::Number: {
            double d = v.toNumber();
            mOut += std::isfinite(d) ? ecma::numberToString(d) : "null";
            return;
        }
        case Value::Type::String:
            quote(v.asString());
            return;
        case Value::Type::Array:
            writeArray(v);
            return;
        case Value::Type::Object:
            writeObject(v);
            return;
        case Value::Type::Instance:
            writeInstance(v);
            return;
        }
    }

    std::string take() { return std::move(mOut); }

private:
    void enter(const void* identity)
    {
        if (std::find(mStack.begin(), mStack.end(), identity) != mStack.end())
            throw TypeError("Error #1129: Cyclic structure cannot be converted to JSON string.", 1129);
        mStack.push_back(identity);
    }

    void leave() { mStack.pop_back(); }

    void newline()
    {
        if (mGap.empty())
            return;
        mOut += '\n';
        for (int i = 0; i < mDepth; ++i)
            mOut += mGap;
    }

    void writeArray(const Value& v)
    {
        const ValueArray& items = v.asArray();
        if (items.empty()) {
            mOut += "[]";
            return;
        }
        enter(v.arrayRef().get());
        ++mDepth;
        mOut += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i)
                mOut += ',';
            newline();
            write(items[i]);
        }
        leave();
        --mDepth;
        newline();
        mOut += ']';
    }

    void writeObject(const Value& v)
    {
        enter(v.objectRef().get());
        ++mDepth;
        mOut += '{';
        bool any = false;
        for (const auto& [key, member] : v.asObject().entries()) {
            if (member.isUndefined())
                continue;
            if (any)
                mOut += ',';
            any = true;
            newline();
            quote(key);
            mOut += mGap.empty() ? ":" : ": ";
            write(member);
        }
        leave();
        --mDepth;
        if (any)
            newline();
        mOut += '}';
    }

    void writeInstance(const Value& v)
    {
        auto serializable = std::dynamic_pointer_cast<JSONSerializable>(v.instance());
        if (!serializable) {
            mOut += "{}";
            return;
        }
        enter(v.instance().get());
        Value replacement = serializable->toJSON();
        write(replacement);
        leave();
    }

    void quote(std::string_view s)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        mOut += '"';
        for (char c : s) {
            switch (c) {
            case '"':
                mOut += "\\\"";
                break;
            case '\\':
                mOut += "\\\\";
                break;
            case '\b':
                mOut += "\\b";
                break;
            case '\f':
                mOut += "\\f";
                break;
            case '\n':
                mOut += "\\n";
                break;
            case '\r':
                mOut += "\\r";
                break;
            case '\t':
                mOut += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    mOut += "\\u00";
                    mOut += kHex[(c >> 4) & 0xF];
                    mOut += kHex[c & 0xF];
                } else {
                    mOut += c;
                }
            }
        }
        mOut += '"';
    }

    std::string mGap;
    size_t mLimit;
    std::string mOut;
    std::vector<const void*> mStack;
    int mDepth = 0;
};

}

Value JSON::parse(std::string_view text)
{
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    // Empty text may have no buffer at all, which the parser would copy from.
    auto error = text.empty() ? simdjson::EMPTY : parser.parse(text.data(), text.size(), true).get(root);
    if (error)
        throw Error(std::string("JSON Parse error: ") + simdjson::error_message(error), 1132);
    return convert(root);
}

std::string JSON::stringify(const Value& value, int indent)
{
    return stringify(value, std::string(static_cast<size_t>(std::clamp(indent, 0, 10)), ' '));
}

std::string JSON::stringify(const Value& value, std::string_view gap)
{
    Writer writer(str::substr(gap, 0, 10));
    writer.write(value);
    return writer.take();
}

std::string JSON::stringify(const Value& value, int indent, size_t maxBytes)
{
    Writer writer(std::string(static_cast<size_t>(std::clamp(indent, 0, 10)), ' '), maxBytes);
    try {
        writer.write(value);
    } catch (const LimitReached&) {
    }
    std::string out = writer.take();
    if (out.size() <= maxBytes)
        return out;
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    out.resize(cut);
    return out + "…";
}

}
