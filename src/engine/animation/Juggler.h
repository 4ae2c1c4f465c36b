#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/Callback.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "runtime/Bind.h"
#include "engine/Forward.h"

namespace engine::animation {

// Advances an ordered list of animatable objects once per pass. Objects added during a pass
// wait for the next one; removal only empties a slot, which the next pass closes, so a pass
// allocates nothing and the survivors keep their order.
class Juggler : public runtime::Object, public IAnimatable {
public:
    // A value of the property map of tween(): a number, flag, name or tween, a callback
    // (onStart, onUpdate, onRepeat, onComplete), or an easing function (transitionFunc).
    using TweenValue = std::variant<runtime::Value, Callback, Transitions::Function>;
    struct TweenProperty {
        std::string name;
        TweenValue value;
    };

    Juggler();

    std::string className() const override { return "engine.animation::Juggler"; }

    void add(const runtime::Ref<IAnimatable>& object);
    bool contains(const IAnimatable* object) const;
    void remove(IAnimatable* object);
    // Removes every tween of the target; other objects stay.
    void removeTweens(const runtime::Object* target);
    void purge();
    // A null call adds nothing and returns null.
    runtime::Ref<DelayedCall> delayCall(Callback call, double delay, runtime::ValueArray args = {});
    // The owner-bound form: `call` (a member of the owner or any callable) runs only while
    // `owner` lives, and the delayed call leaves the juggler once the owner is gone.
    //   juggler->delayCall(this, &Page::onShown, 0.5);
    template <class C, class F>
    runtime::Ref<DelayedCall> delayCall(C* owner, F&& call, double delay, runtime::ValueArray args = {})
    {
        auto delayed = delayCall(Callback(runtime::bind(owner, std::forward<F>(call))), delay, std::move(args));
        if (delayed)
            delayed->bindTo(*owner);
        return delayed;
    }
    // A pooled tween built from the map, in its order: the tween's own properties are set,
    // other names animate the target's property of that name; any other name raises
    // "Invalid property: " + name.
    void tween(const runtime::Ref<runtime::Object>& target, double time, const std::vector<TweenProperty>& properties);
    void advanceTime(double time) override;
    double elapsedTime() const { return mElapsedTime; }
    // The objects of the list, empty slots (removed this pass) included.
    const std::vector<runtime::Ref<IAnimatable>>& objects() const { return mObjects; }

private:
    void onPooledTweenComplete(events::Event& event);
    void onRemove(events::Event& event);

    std::vector<runtime::Ref<IAnimatable>> mObjects;
    double mElapsedTime = 0;
    // Bound once: binding a member allocates, and objects join and leave every frame.
    runtime::Listener mOnRemove;
    runtime::Listener mOnPooledTweenComplete;
};

}
