/*
 * Runs one effect set at a time: play() loads its resources, start() begins an effect, and the
 * stop report reaches onStop(), which clears the set and runs the stored step. A stop report from
 * a set that is no longer the current one is ignored. Each step runs at most once, because it is
 * moved out of the slot before the call.
 */
#include "lumo/ui/data/support/CelebrationSlot.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/GameUI.h"
#include "runtime/Bind.h"

namespace lumo::ui::data::support {

using skills::effects::EffectSet;

void CelebrationSlot::play(runtime::ValueArray entries, Step next, std::function<void()> onLoaded, AfterStop after)
{
    clear();
    const auto& hub = game::handlers::GameHandle::getInstance();
    runtime::Ref<engine::display::DisplayObjectContainer> root;
    if (hub && hub->ui())
        root = hub->ui();
    auto set = runtime::make<EffectSet>(std::move(entries), root);
    mSet = set;
    mNext = std::move(next);
    mAfter = after;
    // The set stores these callbacks, so a strong reference in them would make it own itself and
    // never be freed.
    std::weak_ptr<EffectSet> weak = set;
    set->setFuncOneEffectStop(runtime::bind(mOwner, [this, weak](int32_t index) {
        if (auto playing = weak.lock())
            onStop(playing, index);
    }));
    if (!onLoaded)
        onLoaded = [this] { start(0); };
    set->loadRes(runtime::bind(mOwner, [this, weak, onLoaded = std::move(onLoaded)] {
        if (weak.lock() == mSet)
            onLoaded();
    }));
}

void CelebrationSlot::play(int32_t key, const runtime::Value& data, Step next, std::function<void()> onLoaded,
    AfterStop after)
{
    runtime::Value entry = runtime::Value::newObject();
    entry.set("effectKey", key);
    entry.set("data", data);
    play(runtime::ValueArray { entry }, std::move(next), std::move(onLoaded), after);
}

void CelebrationSlot::start(int32_t index)
{
    if (mSet)
        mSet->startByIndex(index);
}

void CelebrationSlot::clear()
{
    auto old = std::move(mSet);
    mSet = nullptr;
    mNext = nullptr;
    if (old) {
        old->setFuncOneEffectStop(nullptr);
        old->clear();
    }
}

void CelebrationSlot::onStop(const runtime::Ref<EffectSet>& set, int32_t index)
{
    if (set != mSet)
        return;
    // The step may call play() and fill the slot again. It is therefore moved out first and run
    // last, after the old set is cleared, so that this cleanup cannot wipe the new celebration.
    auto next = std::move(mNext);
    mNext = nullptr;
    set->setFuncOneEffectStop(nullptr);
    set->clear();
    if (mAfter == AfterStop::Forget)
        mSet = nullptr;
    if (next)
        next(index);
}

}
