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
class ValueArray;
class ValueObject;

namespace detail {

class Source;

// Where a decoded container's members wait in a kept parse result until its first use.
struct Pending {
    std::shared_ptr<const Source> source;
    uint64_t at = 0;
};

// A kept parse result: fills a container the first time it is used, so decoding costs little
// more than the parse and a part never read is never built.
class Source {
public:
    virtual ~Source() = default;
    virtual void fill(ValueArray& out, const Pending& from) const = 0;
    virtual void fill(ValueObject& out, const Pending& from) const = 0;
};

}

// The script's untyped value: undefined, null, boolean, int, number, string, array,
// dynamic object, or a reference to a class instance (byte arrays, dates, records ...).
// Arrays and objects are shared by reference when a Value is copied. A decoded array or
// object may still wait in its parse result (see detail::Source): every way in fills it
// first, so all copies see one container. Filling happens on a read, so a decoded value is
// not read from two threads at once.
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

    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    // Through a temporary: the source may live inside the container this value holds, which
    // replacing the payload can free.
    Value& operator=(const Value& other)
    {
        Value copy(other);
        mData = std::move(copy.mData);
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        Value taken(std::move(other));
        mData = std::move(taken.mData);
        return *this;
    }

    static Value undefined() { return {}; }
    static Value null() { return Value(nullptr); }
    static Value newArray();
    static Value newArray(ValueArray items);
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
    ValueArray& asArray() const;
    ValueObject& asObject() const { return *std::get<std::shared_ptr<ValueObject>>(mData); }
    const std::shared_ptr<ValueArray>& arrayRef() const;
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

// An array's items.
class ValueArray : public std::vector<Value> {
public:
    using std::vector<Value>::vector;
    ValueArray() = default;
    ValueArray(std::vector<Value> items) : std::vector<Value>(std::move(items)) {}
    explicit ValueArray(detail::Pending pending) : mPending(std::move(pending)) {}

    // Fills the items from the parse result they wait in, if any.
    void ensure()
    {
        if (mPending.source) [[unlikely]]
            fill();
    }
    // Where the items still wait, for a reader that takes them from there (no source once built).
    const detail::Pending& waiting() const { return mPending; }

private:
    void fill();
    detail::Pending mPending;
};

inline ValueArray& Value::asArray() const
{
    ValueArray& items = *std::get<std::shared_ptr<ValueArray>>(mData);
    items.ensure();
    return items;
}

inline const std::shared_ptr<ValueArray>& Value::arrayRef() const
{
    const auto& items = std::get<std::shared_ptr<ValueArray>>(mData);
    items->ensure();
    return items;
}

// An insertion-ordered dynamic object (the decoded form of JSON and AMF3 objects).
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    ValueObject() = default;
    explicit ValueObject(detail::Pending pending) : mPending(std::move(pending)) {}

    size_t size() const { return entries().size(); }
    bool empty() const { return entries().empty(); }
    bool has(std::string_view key) const { return indexOf(key) != npos; }
    // Undefined when absent.
    const Value& get(std::string_view key) const;
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    // Keeps the key's position when it already exists.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);
    void clear();

    // Where the members still wait, for a reader that takes them from there (no source once built).
    const detail::Pending& waiting() const { return mPending; }

    std::vector<Entry>& entries()
    {
        ensure();
        return mEntries;
    }
    const std::vector<Entry>& entries() const
    {
        ensure();
        return mEntries;
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t indexOf(std::string_view key) const;
    // Fills the members from the parse result they wait in, if any.
    void ensure() const
    {
        if (mPending.source) [[unlikely]]
            fill();
    }
    void fill() const;

    mutable std::vector<Entry> mEntries;
    mutable detail::Pending mPending;
};

}
