#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace runtime {

class Object;
class Value;

class ValueObject;

using ValueArray = std::vector<Value>;

// The script's untyped value: undefined, null, boolean, int, number, string, array,
// dynamic object, or a reference to a class instance (byte arrays, dates, records ...).
// Arrays and objects are shared by reference when a Value is copied.
class Value {
public:
    enum class Type : uint8_t { Undefined, Null, Bool, Int, Number, String, Array, Object, Instance };

    Value() = default;
    Value(std::nullptr_t) : mData(Null {}) {}
    Value(bool b) : mData(b) {}
    Value(int32_t i) : mData(i) {}
    Value(uint32_t u);
    Value(int64_t i);
    Value(uint64_t u);
    Value(double d) : mData(d) {}
    Value(const char* s) : mData(std::string(s)) {}
    Value(std::string s) : mData(std::move(s)) {}
    Value(std::string_view s) : mData(std::string(s)) {}
    Value(std::shared_ptr<ValueArray> a) : mData(std::move(a)) {}
    Value(std::shared_ptr<ValueObject> o) : mData(std::move(o)) {}
    Value(std::shared_ptr<Object> instance);
    template <class T>
        requires std::is_base_of_v<Object, T>
    Value(std::shared_ptr<T> instance) : Value(std::shared_ptr<Object>(std::move(instance))) {}

    static Value undefined() { return {}; }
    static Value null() { return Value(nullptr); }
    static Value newArray(ValueArray items = {});
    static Value newObject();

    Type type() const { return static_cast<Type>(mData.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Number; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isInstance() const { return type() == Type::Instance; }

    // The script's conversions (ToNumber, ToInt32, ToUint32, ToBoolean, ToString).
    double toNumber() const;
    int32_t toInt32() const;
    uint32_t toUint32() const;
    bool toBoolean() const;
    std::string toString() const;

    // Direct access; the caller has checked the type.
    bool asBool() const { return std::get<bool>(mData); }
    const std::string& asString() const { return std::get<std::string>(mData); }
    ValueArray& asArray() const { return *std::get<std::shared_ptr<ValueArray>>(mData); }
    ValueObject& asObject() const { return *std::get<std::shared_ptr<ValueObject>>(mData); }
    const std::shared_ptr<ValueArray>& arrayRef() const { return std::get<std::shared_ptr<ValueArray>>(mData); }
    const std::shared_ptr<ValueObject>& objectRef() const { return std::get<std::shared_ptr<ValueObject>>(mData); }
    const std::shared_ptr<Object>& instance() const { return std::get<std::shared_ptr<Object>>(mData); }
    // The instance as T, or null when this is not an instance of T.
    template <class T>
    std::shared_ptr<T> as() const
    {
        if (!isInstance())
            return nullptr;
        return std::dynamic_pointer_cast<T>(instance());
    }

    // Element and member access that never throws: out of range or absent is undefined.
    size_t length() const;
    const Value& operator[](size_t index) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    // Sets a member of an object (no-op for other types).
    void set(std::string_view key, Value value) const;
    // Appends to an array (no-op for other types).
    void push(Value value) const;

    // Same type and value; arrays, objects and instances by identity; NaN is unequal.
    bool strictEquals(const Value& other) const;
    // The script's == (null == undefined, numbers and texts compared as numbers, ...).
    bool looseEquals(const Value& other) const;

private:
    struct Null {};
    std::variant<std::monostate, Null, bool, int32_t, double, std::string, std::shared_ptr<ValueArray>,
        std::shared_ptr<ValueObject>, std::shared_ptr<Object>>
        mData;
};


// An insertion-ordered dynamic object (the decoded form of JSON and AMF3 objects).
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    bool has(std::string_view key) const { return indexOf(key) != npos; }
    // Undefined when absent.
    const Value& get(std::string_view key) const;
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    // Keeps the key's position when it already exists.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);
    void clear();

    std::vector<Entry>& entries() { return mEntries; }
    const std::vector<Entry>& entries() const { return mEntries; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t indexOf(std::string_view key) const;

    std::vector<Entry> mEntries;
};

}
