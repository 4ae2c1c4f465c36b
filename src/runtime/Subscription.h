#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Listener.h"

namespace runtime {

// A listener registered on another object's dispatcher (the engine's or the platform's),
// removed again when the handle is reset, reassigned or dropped. The source is named by its
// lifetime token, so a source that went first is simply forgotten.
//
//   mContextCreated = Subscription(*gpuStage, "gpuContextCreate", listener(this, &C::onContext));
class Subscription {
public:
    Subscription() = default;

    template <class D>
    Subscription(D& source, std::string_view type, Listener listener)
        : mSource(&source), mSourceToken(source.lifetimeToken()), mType(type), mListener(std::move(listener)),
          mRemove([](Object* s, const std::string& t, const Listener& l) { static_cast<D*>(s)->removeEventListener(t, l); })
    {
        source.addEventListener(mType, mListener);
    }

    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            mSource = std::exchange(other.mSource, nullptr);
            mSourceToken = std::move(other.mSourceToken);
            mType = std::move(other.mType);
            mListener = std::move(other.mListener);
            mRemove = std::exchange(other.mRemove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Removes the listener, if its source still lives; the handle is empty afterwards.
    void reset()
    {
        if (mSource && !mSourceToken.expired())
            mRemove(mSource, mType, mListener);
        mSource = nullptr;
        mSourceToken.reset();
        mRemove = nullptr;
    }

    // Whether the handle holds a registration whose source still lives.
    bool active() const { return mSource && !mSourceToken.expired(); }
    explicit operator bool() const { return active(); }

private:
    Object* mSource = nullptr;
    std::weak_ptr<const void> mSourceToken;
    std::string mType;
    Listener mListener;
    void (*mRemove)(Object*, const std::string&, const Listener&) = nullptr;
};

}
