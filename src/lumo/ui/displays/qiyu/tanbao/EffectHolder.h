#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

// One keyed effect drawn in a container: a new one clears the one before, and the holder's
// owner clears it at dispose. Callbacks run only while the owner lives and only for the set
// still held, so a cleared set's late report reaches nobody.
class EffectHolder {
public:
    explicit EffectHolder(const runtime::Object* owner) : mOwner(owner) {}
    EffectHolder(const EffectHolder&) = delete;
    EffectHolder& operator=(const EffectHolder&) = delete;
    ~EffectHolder() { clear(); }

    // Loads effect `key` with `data`; `onLoaded` runs once its resources are in (effect 0 is
    // started first), `onStop` each time it ends.
    void play(int32_t key, const runtime::Value& data, const runtime::Ref<engine::display::DisplayObjectContainer>& container,
        std::function<void()> onLoaded = {}, std::function<void()> onStop = {});
    void clear();
    // Starts effect 0 again; before its resources are in, once they are (a clip started
    // earlier has nothing to show and would end at once).
    void start();
    bool playing() const { return static_cast<bool>(mSet); }
    const runtime::Ref<skills::effects::EffectSet>& set() const { return mSet; }

private:
    const runtime::Object* mOwner;
    runtime::Ref<skills::effects::EffectSet> mSet;
    bool mLoaded = false;
    bool mStartPending = false;
};

}
