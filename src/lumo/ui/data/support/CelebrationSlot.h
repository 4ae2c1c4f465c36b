#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"

namespace lumo::ui::data::support {

// The one celebration a manager plays at a time (its `_effectSet`): a set of keyed effects on
// the UI shell root whose resources load, whose first effect then starts, and whose stop report
// clears the set and takes the manager's next step. A celebration started while another plays
// clears the old one first (without running its next step), so none is left behind.
class CelebrationSlot {
public:
    using Step = std::function<void(int32_t index)>;
    // What is left in the slot once the stop report cleared the set.
    enum class AfterStop { Forget, KeepCleared };

    // Callbacks run only while `owner` (the manager holding the slot) lives.
    explicit CelebrationSlot(const runtime::Object* owner) : mOwner(owner) {}
    CelebrationSlot(const CelebrationSlot&) = delete;
    CelebrationSlot& operator=(const CelebrationSlot&) = delete;

    // Plays `entries` ({effectKey, data} objects). When the resources are in, `onLoaded` runs,
    // or effect 0 starts when none is given.
    void play(runtime::ValueArray entries, Step next, std::function<void()> onLoaded = {},
        AfterStop after = AfterStop::Forget);
    // One entry {effectKey: key, data: data}.
    void play(int32_t key, const runtime::Value& data, Step next, std::function<void()> onLoaded = {},
        AfterStop after = AfterStop::Forget);

    // Starts an effect of the current set.
    void start(int32_t index = 0);
    // Clears the current set (its stop reports run no step) and empties the slot.
    void clear();

    const runtime::Ref<skills::effects::EffectSet>& effectSet() const { return mSet; }

private:
    void onStop(const runtime::Ref<skills::effects::EffectSet>& set, int32_t index);

    const runtime::Object* mOwner;
    runtime::Ref<skills::effects::EffectSet> mSet;
    Step mNext;
    AfterStop mAfter = AfterStop::Forget;
};

}
