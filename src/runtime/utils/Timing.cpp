/*
 * Keeps timeouts and intervals in a map from script-visible id to callback, with one main-loop
 * task pending per entry. The task captures only the id and looks the entry up again when it
 * fires, so an erased entry is simply skipped. Intervals are rearmed after each firing under the
 * same id, though their loop id changes.
 */
#include "runtime/utils/Timing.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"

namespace runtime::utils {

namespace {

struct Pending {
    uint32_t loopId = 0;
    double delay = 0;
    bool repeat = false;
    std::shared_ptr<std::function<void()>> callback;
    // Set for owner-bound timers: once it expires the timer clears itself.
    std::weak_ptr<const void> owner;
    bool bound = false;
};

std::unordered_map<uint32_t, Pending>& pending()
{
    static std::unordered_map<uint32_t, Pending>& map = [] () -> std::unordered_map<uint32_t, Pending>& {
        static std::unordered_map<uint32_t, Pending> timers;
        registerSingletonReset([] { timers.clear(); });
        return timers;
    }();
    return map;
}

// Not reset when the map is cleared, so numbering carries on and an id held from before does not
// match a new timer straight away.
uint32_t sNextId = 0;

void arm(uint32_t id)
{
    auto it = pending().find(id);
    if (it == pending().end())
        return;
    it->second.loopId = MainLoop::instance().schedule(it->second.delay, [id] {
        auto found = pending().find(id);
        if (found == pending().end())
            return;
        if (found->second.bound && found->second.owner.expired()) {
            pending().erase(found);
            return;
        }
        // This copy keeps the callable alive while it runs, because a one-shot entry is erased
        // below and an interval may clear itself from inside its callback. Rearming comes first so
        // that such a clear cancels the next task too.
        auto callback = found->second.callback;
        if (found->second.repeat)
            arm(id);
        else
            pending().erase(found);
        (*callback)();
    });
}

uint32_t start(std::function<void()> callback, double delayMs, bool repeat, std::weak_ptr<const void> owner = {},
    bool bound = false)
{
    uint32_t id = ++sNextId;
    // The script treats a NaN or negative delay as 0; intervals never run faster than 1 ms.
    double delay = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
    if (repeat && delay < 1)
        delay = 1;
    // The entry has to be in the map before arm(), which does nothing for an id it cannot find.
    pending()[id] = Pending { 0, delay, repeat, std::make_shared<std::function<void()>>(std::move(callback)),
        std::move(owner), bound };
    arm(id);
    return id;
}

void stop(uint32_t id)
{
    auto it = pending().find(id);
    if (it == pending().end())
        return;
    MainLoop::instance().cancel(it->second.loopId);
    pending().erase(it);
}

}

int32_t getTimer() { return static_cast<int32_t>(MainLoop::instance().now()); }

uint32_t setTimeout(std::function<void()> callback, double delayMs) { return start(std::move(callback), delayMs, false); }

void clearTimeout(uint32_t id) { stop(id); }

uint32_t setInterval(std::function<void()> callback, double delayMs) { return start(std::move(callback), delayMs, true); }

void clearInterval(uint32_t id) { stop(id); }

uint32_t detail::startBound(std::weak_ptr<const void> owner, std::function<void()> callback, double delayMs, bool repeat)
{
    return start(std::move(callback), delayMs, repeat, std::move(owner), true);
}

}
