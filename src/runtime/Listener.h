#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/Object.h"

namespace runtime {

// An event listener of either dispatcher (the engine's or the platform's).
//
// A bound member function is identified by its object's lifetime token and the member, so
// binding the same pair twice gives equal listeners: adding it twice is one registration, and
// a freshly bound copy removes it. Never the address: a listener left behind by a freed object
// must not match a new object that the heap placed at the same address. The object is held
// weakly; once it is gone the listener does nothing and dispatchers prune it.
// A lambda listener gets a fresh identity when created; keep it to remove it later.
//
// Members may take nothing, the event (pointer or reference, of any Object subclass), or the
// event and its data (const Value&).
class Listener {
public:
    Listener() = default;

    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    Listener(C* object, M member)
    {
        static_assert(sizeof(M) <= sizeof(mMember), "member pointer too large");
        static_assert(std::is_base_of_v<Object, C>, "a bound listener's object needs a lifetime token");
        mToken = object->lifetimeToken();
        std::memcpy(mMember.data(), &member, sizeof(M));
        mCall = [object, member](Object* event, const Value& data) { invokeMember(object, member, event, data); };
        mWeak = true;
    }

    // A lambda or other callable with one of the three parameter forms.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener>)
    static Listener fn(F&& callable)
    {
        Listener l;
        l.mLambdaId = ++sNextId;
        l.mCall = [f = std::forward<F>(callable)](Object* event, const Value& data) mutable { invokeCallable(f, event, data); };
        return l;
    }

    // A lambda whose calls stop once `owner` is gone.
    template <class F>
    static Listener fn(const Object* owner, F&& callable)
    {
        Listener l = fn(std::forward<F>(callable));
        l.mToken = owner->lifetimeToken();
        l.mWeak = true;
        return l;
    }

    explicit operator bool() const { return static_cast<bool>(mCall); }
    bool expired() const { return mWeak && mToken.expired(); }

    void operator()(Object* event, const Value& data) const
    {
        if (!mCall || expired())
            return;
        mCall(event, data);
    }

    bool operator==(const Listener& other) const
    {
        if (mLambdaId || other.mLambdaId)
            return mLambdaId == other.mLambdaId;
        return sameLifetime(mToken, other.mToken) && mMember == other.mMember;
    }

    // A bound member keeps only its object's address and the member: a copy of it keeps
    // nothing alive, so a dispatcher may hold on to it after its removal.
    bool isBoundMember() const { return mWeak && mLambdaId == 0; }

    // Whether the listener is bound to `owner` (a member of it, or a lambda given it as owner).
    bool isBoundTo(const Object& owner) const { return mWeak && sameLifetime(mToken, owner.lifetimeToken()); }

private:
    template <class E>
    static E* eventAs(Object* event)
    {
        if constexpr (std::is_same_v<E, Object>)
            return event;
        else
            return dynamic_cast<E*>(event);
    }

    template <class C, class M>
    static void invokeMember(C* object, M member, Object* event, const Value& data)
    {
        // The object may drop its last reference from inside its own listener.
        Ref<Object> keepAlive = const_cast<std::remove_const_t<C>*>(object)->selfRef();
        auto call = [object, member](auto&&... args) { (object->*member)(std::forward<decltype(args)>(args)...); };
        invokeCallable(call, event, data, static_cast<M>(nullptr));
    }

    template <class F, class M = std::nullptr_t>
    static void invokeCallable(F& f, Object* event, const Value& data, M = nullptr)
    {
        using Sig = typename Signature<std::conditional_t<std::is_same_v<M, std::nullptr_t>, F, M>>::Type;
        dispatchTo<Sig>(f, event, data);
    }

    template <class Sig, class F>
    static void dispatchTo(F& f, Object* event, const Value& data)
    {
        if constexpr (Sig::arity == 0) {
            f();
        } else {
            using E = typename Sig::Event;
            using P = std::remove_pointer_t<std::remove_cvref_t<E>>;
            P* typed = eventAs<P>(event);
            if constexpr (std::is_pointer_v<std::remove_cvref_t<E>>) {
                if constexpr (Sig::arity == 1)
                    f(typed);
                else
                    f(typed, data);
            } else {
                if (!typed)
                    return;
                if constexpr (Sig::arity == 1)
                    f(*typed);
                else
                    f(*typed, data);
            }
        }
    }

    template <class E, int N>
    struct Sig {
        using Event = E;
        static constexpr int arity = N;
    };

    template <class T>
    struct Signature : Signature<decltype(&T::operator())> {};
    template <class C, class R>
    struct Signature<R (C::*)()> { using Type = Sig<void, 0>; };
    template <class C, class R>
    struct Signature<R (C::*)() const> { using Type = Sig<void, 0>; };
    template <class C, class R, class E>
    struct Signature<R (C::*)(E)> { using Type = Sig<E, 1>; };
    template <class C, class R, class E>
    struct Signature<R (C::*)(E) const> { using Type = Sig<E, 1>; };
    template <class C, class R, class E, class D>
    struct Signature<R (C::*)(E, D)> { using Type = Sig<E, 2>; };
    template <class C, class R, class E, class D>
    struct Signature<R (C::*)(E, D) const> { using Type = Sig<E, 2>; };

    std::function<void(Object*, const Value&)> mCall;
    std::weak_ptr<const void> mToken;
    std::array<unsigned char, 16> mMember {};
    uint64_t mLambdaId = 0;
    bool mWeak = false;
    static inline uint64_t sNextId = 0;
};

// listener(this, &Class::onTouch)
template <class C, class M>
Listener listener(C* object, M member)
{
    return Listener(object, member);
}

}
