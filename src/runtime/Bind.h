#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/Object.h"

namespace runtime {

// A callable that runs only while its owner lives: once the owner is gone a call does
// nothing and returns a default value (null, 0, false, empty). While it runs, an owner held
// by a Ref is kept alive, so the call may drop the owner's last reference.
//
//   setTimeout(bind(this, &Page::onTimeout), 500);
//   button->setStateToSkinFunction(bind(this, &Page::skinFor));
//   juggler.delayCall(bind(this, [this] { close(); }), 1.0);
//
// It converts to any std::function, Callback or factory type its target fits. Every Object
// derives from a standard class, so argument lookup also sees std::bind; these overloads are
// the more specialised and win, but writing runtime::bind says which is meant.
template <class F>
class OwnerBound {
public:
    OwnerBound(const Object* owner, F function)
        : mOwner(const_cast<Object*>(owner)), mToken(owner->lifetimeToken()), mFunction(std::move(function))
    {
    }

    bool expired() const { return mToken.expired(); }

    template <class... A>
        requires std::invocable<F&, A...>
    std::invoke_result_t<F&, A...> operator()(A&&... args) const
    {
        using R = std::invoke_result_t<F&, A...>;
        if (mToken.expired()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R {};
        }
        Ref<Object> keepAlive = mOwner->selfRef();
        return std::invoke(mFunction, std::forward<A>(args)...);
    }

private:
    Object* mOwner;
    std::weak_ptr<const void> mToken;
    mutable F mFunction;
};

namespace detail {

// A member function called on a raw object; invocable exactly with the member's arguments.
template <class C, class M>
struct MemberCall {
    C* object;
    M member;

    template <class... A>
    auto operator()(A&&... args) const -> decltype((std::declval<C*>()->*std::declval<M>())(std::forward<A>(args)...))
    {
        return (object->*member)(std::forward<A>(args)...);
    }
};

}

// bind(this, &Class::member): the member, called on `owner` while it lives.
template <class C, class M>
    requires std::is_member_function_pointer_v<M>
OwnerBound<detail::MemberCall<C, M>> bind(C* owner, M member)
{
    static_assert(std::is_base_of_v<Object, std::remove_const_t<C>>, "the owner needs a lifetime token");
    return OwnerBound<detail::MemberCall<C, M>>(owner, detail::MemberCall<C, M> { owner, member });
}

// bind(this, [this] { ... }): a lambda or other callable that runs only while `owner` lives.
template <class C, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
OwnerBound<std::decay_t<F>> bind(C* owner, F&& function)
{
    static_assert(std::is_base_of_v<Object, std::remove_const_t<C>>, "the owner needs a lifetime token");
    return OwnerBound<std::decay_t<F>>(owner, std::forward<F>(function));
}

}
