#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Value.h"

namespace runtime {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Object;

// A named accessor of a class; either half may be absent (read-only or write-only).
struct PropertyEntry {
    std::string_view name;
    Value (*get)(Object&) = nullptr;
    void (*set)(Object&, const Value&) = nullptr;
};

// The per-class table of named properties: the class's own entries, then its base's.
struct PropertyTable {
    const PropertyTable* base = nullptr;
    std::span<const PropertyEntry> entries;

    const PropertyEntry* find(std::string_view name) const;
};

// Converts between Value and the C++ types that accessors take and return.
template <class T>
T fromValue(const Value& v);

template <class T>
Value toValue(const T& v)
{
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Value(static_cast<int32_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Value(std::string(std::string_view(v)));
    } else {
        return Value(std::static_pointer_cast<Object>(v));
    }
}

template <class T>
T fromValue(const Value& v)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return v;
    } else if constexpr (std::is_same_v<U, bool>) {
        return v.toBoolean();
    } else if constexpr (std::is_same_v<U, int32_t>) {
        return v.toInt32();
    } else if constexpr (std::is_same_v<U, uint32_t>) {
        return v.toUint32();
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(v.toNumber());
    } else if constexpr (std::is_same_v<U, std::string>) {
        return v.toString();
    } else {
        return v.template as<typename U::element_type>();
    }
}

// Builds a table entry from a getter and (optionally) a setter member function:
//   property<&Sprite::x, &Sprite::setX>("x")
template <auto Getter, auto Setter = nullptr>
constexpr PropertyEntry property(std::string_view name);

// Base of every class referenced from several places. It carries a lifetime token that
// listeners and callbacks hold weakly, its qualified class name, and named properties.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // Qualified name in the form "package.sub::Class".
    virtual std::string className() const { return "Object"; }

    // Named properties, answered from propertyTable(). Unknown names raise ReferenceError.
    bool hasProperty(std::string_view name) const;
    virtual Value getProperty(std::string_view name);
    virtual void setProperty(std::string_view name, const Value& value);

    // Expires when this object is destroyed; callbacks bound to the object check it.
    // Made on first use, so objects never bound to a callback cost no allocation.
    std::weak_ptr<const void> lifetimeToken() const
    {
        if (!mToken)
            mToken = std::make_shared<char>(0);
        return mToken;
    }

    // A strong reference when the object is owned by a Ref that can lend one, otherwise null:
    // records a reply makes are counted without a reference to themselves.
    Ref<Object> selfRef() { return weak_from_this().lock(); }

    static const PropertyTable& staticPropertyTable();

protected:
    virtual const PropertyTable& propertyTable() const { return staticPropertyTable(); }

private:
    mutable std::shared_ptr<const void> mToken;
};

// Whether two lifetime tokens name the same object. Tokens of objects that are gone stay
// distinct from every later one, whatever address the later object has.
inline bool sameLifetime(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

// The text after the last "::" of a qualified class name.
std::string shortClassName(const Object& object);

namespace detail {

template <class>
struct MemberTraits;

template <class C, class R>
struct MemberTraits<R (C::*)() const> {
    using Class = C;
    using Result = R;
};

template <class C, class R>
struct MemberTraits<R (C::*)()> {
    using Class = C;
    using Result = R;
};

template <class C, class R, class A>
struct MemberTraits<R (C::*)(A)> {
    using Class = C;
    using Arg = A;
};

}

template <auto Getter, auto Setter>
constexpr PropertyEntry property(std::string_view name)
{
    PropertyEntry entry { name };
    if constexpr (!std::is_same_v<decltype(Getter), std::nullptr_t>) {
        using C = typename detail::MemberTraits<decltype(Getter)>::Class;
        entry.get = [](Object& o) -> Value { return toValue((static_cast<C&>(o).*Getter)()); };
    }
    if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
        using C = typename detail::MemberTraits<decltype(Setter)>::Class;
        using A = typename detail::MemberTraits<decltype(Setter)>::Arg;
        entry.set = [](Object& o, const Value& v) { (static_cast<C&>(o).*Setter)(fromValue<std::remove_cvref_t<A>>(v)); };
    }
    return entry;
}

}
