/*
 * Holds at most one EffectSet and guards its late callbacks. play() replaces the set and starts
 * loading, and start() either runs at once or leaves a request that the load callback picks up.
 */
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"

#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "lumo/skills/effects/EffectSet.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::qiyu::tanbao {

using skills::effects::EffectSet;

void EffectHolder::play(int32_t key, const runtime::Value& data, const runtime::Ref<engine::display::DisplayObjectContainer>& container,
    std::function<void()> onLoaded, std::function<void()> onStop)
{
    clear();
    runtime::Value entry = runtime::Value::newObject();
    entry.set("effectKey", runtime::Value(key));
    entry.set("data", data);
    auto set = runtime::make<EffectSet>(runtime::ValueArray { entry }, container);
    mSet = set;
    // The callbacks are stored in the set itself, so a strong reference in them would keep it
    // alive in a cycle.
    std::weak_ptr<EffectSet> weak = set;
    if (onStop) {
        set->setFuncOneEffectStop(runtime::bind(mOwner, [this, weak, onStop = std::move(onStop)](int32_t) {
            if (weak.lock() == mSet && mSet)
                onStop();
        }));
    }
    set->loadRes(runtime::bind(mOwner, [this, weak, onLoaded = std::move(onLoaded)] {
        if (weak.lock() != mSet || !mSet)
            return;
        // Set before onLoaded runs, so a start() called from inside it acts at once.
        mLoaded = true;
        mSet->startByIndex(0);
        if (onLoaded)
            onLoaded();
        // Checked again because onLoaded may have cleared or replaced the set.
        if (std::exchange(mStartPending, false) && weak.lock() == mSet && mSet)
            mSet->startByIndex(0);
    }));
}

void EffectHolder::start()
{
    if (!mSet)
        return;
    if (mLoaded)
        mSet->startByIndex(0);
    else
        mStartPending = true;
}

void EffectHolder::clear()
{
    // mSet is emptied before the old set is cleared, so a callback fired during that clearing no
    // longer matches.
    auto old = std::move(mSet);
    mSet = nullptr;
    mLoaded = false;
    mStartPending = false;
    if (old) {
        old->setFuncOneEffectStop(nullptr);
        old->clear();
    }
}

}
