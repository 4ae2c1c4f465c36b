#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"
#include "runtime/Subscription.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// Everything a control holds on other services, released in one go when the control is
// disposed: listeners on other dispatchers, tick-scheduler entries, timeouts, intervals,
// delayed calls, tweens and texture pools. Callbacks are bound to the owner, so one that
// fires after the owner is gone does nothing even where a release was missed.
class PageBag {
public:
    explicit PageBag(runtime::Object& owner) : mOwner(owner) {}
    ~PageBag() { release(); }
    PageBag(const PageBag&) = delete;
    PageBag& operator=(const PageBag&) = delete;

    // A listener on another object's events (engine or platform dispatcher). The source is
    // named by its lifetime token, so a source that went first is simply forgotten.
    template <class D>
    void listen(D& source, const std::string& type, const runtime::Listener& listener)
    {
        auto subscription = std::make_shared<runtime::Subscription>(source, type, listener);
        add([subscription] { subscription->reset(); });
    }

    // The 100 ms tick scheduler: `fun` every `ticks` ticks, and at once unless `flag`.
    void tick(const runtime::Listener& fun, bool flag, int32_t ticks);
    uint32_t timeout(std::function<void()> fun, double ms);
    uint32_t interval(std::function<void()> fun, double ms);
    // On the current engine's juggler.
    runtime::Ref<engine::animation::DelayedCall> delayCall(std::function<void()> fun, double seconds);
    void tween(const runtime::Ref<engine::animation::Tween>& tween);
    // A texture pool of the control's own; `okFunc` runs while the owner lives.
    int32_t pool(runtime::Listener okFunc = {});

    // Any other release the control must not forget.
    void add(std::function<void()> release) { mReleases.push_back(std::move(release)); }
    // Runs the releases, newest first; the bag is empty afterwards.
    void release();
    size_t size() const { return mReleases.size(); }

private:
    runtime::Object& mOwner;
    std::vector<std::function<void()>> mReleases;
};

}
