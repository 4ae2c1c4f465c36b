/*
 * Starts timers, tweens and texture pools for an owner and stores with each a closure that undoes
 * it. release() runs those closures, and the destructor calls it too. An entry stays in the bag
 * after its timeout or call has fired, so size() counts registrations, not pending work.
 */
#include "lumo/ui/components/PageBag.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/image/ResTexturePool.h"
#include "runtime/Bind.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::components {

void PageBag::tick(const runtime::Listener& fun, bool flag, int32_t ticks)
{
    lumo::common::TimerManager::getInstance().add(fun, flag, ticks);
    // The copy of fun is what the scheduler is given again to find the entry to remove.
    add([fun] { lumo::common::TimerManager::getInstance().remove(fun); });
}

uint32_t PageBag::timeout(std::function<void()> fun, double ms)
{
    uint32_t id = runtime::utils::setTimeout(runtime::bind(&mOwner, std::move(fun)), ms);
    add([id] { runtime::utils::clearTimeout(id); });
    return id;
}

uint32_t PageBag::interval(std::function<void()> fun, double ms)
{
    uint32_t id = runtime::utils::setInterval(runtime::bind(&mOwner, std::move(fun)), ms);
    add([id] { runtime::utils::clearInterval(id); });
    return id;
}

runtime::Ref<engine::animation::DelayedCall> PageBag::delayCall(std::function<void()> fun, double seconds)
{
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!juggler)
        return nullptr;
    auto call = juggler->delayCall([f = runtime::bind(&mOwner, std::move(fun))](const runtime::ValueArray&) { f(); }, seconds);
    std::weak_ptr<engine::animation::DelayedCall> weakCall = call;
    // The closure keeps a raw juggler pointer, so the token must show the juggler still lives
    // before it is used; the weak call reference avoids keeping a finished call alive.
    std::weak_ptr<const void> jugglerToken = juggler->lifetimeToken();
    add([juggler, jugglerToken, weakCall] {
        if (auto live = weakCall.lock(); live && !jugglerToken.expired())
            juggler->remove(live.get());
    });
    return call;
}

void PageBag::tween(const runtime::Ref<engine::animation::Tween>& tween)
{
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!juggler || !tween)
        return;
    // Unlike the delayed call, nothing here is bound to the owner, so the stored removal is what
    // stops a running tween.
    juggler->add(tween);
    std::weak_ptr<engine::animation::Tween> weakTween = tween;
    std::weak_ptr<const void> jugglerToken = juggler->lifetimeToken();
    add([juggler, jugglerToken, weakTween] {
        if (auto live = weakTween.lock(); live && !jugglerToken.expired())
            juggler->remove(live.get());
    });
}

int32_t PageBag::pool(runtime::Listener okFunc)
{
    int32_t id = lumo::common::image::ResTexturePool::getInstance().addOnePool(std::move(okFunc));
    add([id] { lumo::common::image::ResTexturePool::getInstance().releaseOnePool(id); });
    return id;
}

void PageBag::release()
{
    // A release may run code that adds to the bag; take the list first.
    auto releases = std::move(mReleases);
    mReleases.clear();
    // Newest first, so a timeout set after a pool was opened is cleared before that pool goes.
    // Entries added meanwhile land in mReleases and wait for the next release().
    for (auto it = releases.rbegin(); it != releases.rend(); ++it)
        (*it)();
}

}
