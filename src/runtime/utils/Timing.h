#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/Bind.h"

namespace runtime::utils {

// Milliseconds since the loop started, as an integer.
int32_t getTimer();

// One-shot and repeating callbacks on the main loop. Arguments are captured by the caller's
// lambda. Ids start at 1; clearing an unknown or finished id does nothing.
uint32_t setTimeout(std::function<void()> callback, double delayMs);
void clearTimeout(uint32_t id);
uint32_t setInterval(std::function<void()> callback, double delayMs);
void clearInterval(uint32_t id);

// The owner-bound forms: `callback` (a member of the owner or any callable) runs only while
// `owner` lives, and a timer whose owner is gone clears itself when it comes due.
//   setInterval(this, &Page::onTick, 1000);
namespace detail {
uint32_t startBound(std::weak_ptr<const void> owner, std::function<void()> callback, double delayMs, bool repeat);
}

template <class C, class F>
uint32_t setTimeout(C* owner, F&& callback, double delayMs)
{
    return detail::startBound(owner->lifetimeToken(), runtime::bind(owner, std::forward<F>(callback)), delayMs, false);
}

template <class C, class F>
uint32_t setInterval(C* owner, F&& callback, double delayMs)
{
    return detail::startBound(owner->lifetimeToken(), runtime::bind(owner, std::forward<F>(callback)), delayMs, true);
}

}
