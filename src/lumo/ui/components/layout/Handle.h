#pragma once

#include <cstddef>
#include <memory>

#include "runtime/Object.h"

namespace lumo::ui::components::layout {

// A page's non-owning handle on an element the display tree owns: it never keeps the element
// alive and reads as null once the element is gone, so a page needs no release for it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const runtime::Ref<T>& element) : mWeak(element), mRaw(element.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : mWeak(other.ref()), mRaw(other.get())
    {
    }

    T* get() const { return mWeak.expired() ? nullptr : mRaw; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // An owning reference for an API that takes one (null when gone).
    runtime::Ref<T> ref() const { return mWeak.lock(); }
    operator runtime::Ref<T>() const { return ref(); }

    // Same element: compared by the element's control block, never by an address that a
    // freed element may have left to a new one.
    friend bool operator==(const Handle& a, const Handle& b)
    {
        return !a.mWeak.owner_before(b.mWeak) && !b.mWeak.owner_before(a.mWeak) && a.get() == b.get();
    }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

private:
    std::weak_ptr<T> mWeak;
    T* mRaw = nullptr;
};

// Takes a piece the owner replaces off the tree, disposing it, and forgets it.
template <class P>
void drop(P& piece)
{
    if (piece) {
        auto held = piece;
        piece = nullptr;
        held->removeFromParent(true);
    }
}

}
