#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/Value.h"

namespace engine::animation {

// A callback of a tween or delayed call. It takes nothing, or the argument list given with
// it (the callbacks' argument arrays); arguments may equally be captured by a lambda.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && std::invocable<F&>)
    Callback(F f) : mFunction(std::make_shared<Function>([f = std::move(f)](const runtime::ValueArray&) mutable { f(); }))
    {
    }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && !std::invocable<F&>
            && std::invocable<F&, const runtime::ValueArray&>)
    Callback(F f) : mFunction(std::make_shared<Function>(std::move(f)))
    {
    }

    explicit operator bool() const { return static_cast<bool>(mFunction); }

    // An empty callback raises the platform's null-reference error. The function stays alive
    // for the call even if the owner replaces or drops its copy meanwhile.
    void operator()(const runtime::ValueArray& args) const;

private:
    using Function = std::function<void(const runtime::ValueArray&)>;
    // Shared, so copying a callback to call it costs no allocation.
    std::shared_ptr<Function> mFunction;
};

}
