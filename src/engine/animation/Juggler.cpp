/*
 * Keeps a list of animated objects and passes each time step on to them. tween() and delayCall()
 * build an object and hand it to add(), which also listens for its removal event; when the object
 * sends that event, onRemove() empties its slot and may queue a follow-up tween. Slots are emptied
 * rather than erased because advanceTime() walks them by index, and that pass alone closes the
 * gaps.
 */
#include "engine/animation/Juggler.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/events/Event.h"
#include "runtime/Errors.h"

namespace engine::animation {

using runtime::Ref;

namespace {

// Members of a tween that tween() may not assign, and the callbacks it takes as functions.
constexpr std::array<std::string_view, 14> kReadOnlyTweenMembers = {
    "target", "isComplete", "totalTime", "currentTime", "reset", "animate", "scaleTo", "moveTo", "fadeTo",
    "advanceTime", "addEventListener", "removeEventListener", "dispatchEvent", "hasEventListener",
};

bool isReadOnlyTweenMember(std::string_view name)
{
    return std::find(kReadOnlyTweenMembers.begin(), kReadOnlyTweenMembers.end(), name) != kReadOnlyTweenMembers.end();
}

[[noreturn]] void coercionFailed(std::string_view name)
{
    throw runtime::TypeError("Type Coercion failed: wrong kind of value for " + std::string(name) + ".", 1034);
}

// A Callback is stored as given and a nullish Value stores an empty callback; other kinds raise
// error 1034. The last branch takes whatever name remains, so callers must pass only the four
// callback names.
void setCallback(Tween& tween, std::string_view name, const Juggler::TweenValue& value)
{
    Callback callback;
    if (const Callback* c = std::get_if<Callback>(&value))
        callback = *c;
    else if (const runtime::Value* v = std::get_if<runtime::Value>(&value); !v || !v->isNullish())
        coercionFailed(name);
    if (name == "onStart")
        tween.setOnStart(std::move(callback));
    else if (name == "onUpdate")
        tween.setOnUpdate(std::move(callback));
    else if (name == "onRepeat")
        tween.setOnRepeat(std::move(callback));
    else
        tween.setOnComplete(std::move(callback));
}

void setArgs(Tween& tween, std::string_view name, const Juggler::TweenValue& value)
{
    const runtime::Value* v = std::get_if<runtime::Value>(&value);
    // A nullish value becomes an empty argument list; anything but that or an array is refused.
    if (!v || !(v->isArray() || v->isNullish()))
        coercionFailed(name);
    runtime::ValueArray args = v->isArray() ? v->asArray() : runtime::ValueArray();
    if (name == "onStartArgs")
        tween.setOnStartArgs(std::move(args));
    else if (name == "onUpdateArgs")
        tween.setOnUpdateArgs(std::move(args));
    else if (name == "onRepeatArgs")
        tween.setOnRepeatArgs(std::move(args));
    else
        tween.setOnCompleteArgs(std::move(args));
}

// True when the name is one of the tween's own members (and then it was applied).
bool applyTweenProperty(Tween& tween, std::string_view name, const Juggler::TweenValue& value)
{
    if (name == "onStart" || name == "onUpdate" || name == "onRepeat" || name == "onComplete") {
        setCallback(tween, name, value);
        return true;
    }
    if (name == "onStartArgs" || name == "onUpdateArgs" || name == "onRepeatArgs" || name == "onCompleteArgs") {
        setArgs(tween, name, value);
        return true;
    }
    if (name == "transitionFunc") {
        const auto* f = std::get_if<Transitions::Function>(&value);
        if (!f)
            coercionFailed(name);
        tween.setTransitionFunc(*f);
        return true;
    }
    // Checked before hasProperty() and before the target is tried, so a name such as "reset"
    // raises even if the target has a property called that.
    if (isReadOnlyTweenMember(name))
        throw runtime::ReferenceError("Illegal write to read-only property " + std::string(name) + " on engine.animation::Tween.", 1074);
    // False sends the name back to tween(), which then looks for it on the target.
    if (!tween.hasProperty(name))
        return false;
    const auto* v = std::get_if<runtime::Value>(&value);
    if (!v)
        coercionFailed(name);
    tween.setProperty(name, *v);
    return true;
}

}

Juggler::Juggler()
    : mOnRemove(this, &Juggler::onRemove), mOnPooledTweenComplete(this, &Juggler::onPooledTweenComplete)
{
}

void Juggler::add(const Ref<IAnimatable>& object)
{
    // An object holds at most one slot, since a second would advance it twice per pass.
    if (!object || contains(object.get()))
        return;
    mObjects.push_back(object);
    // Objects that are not event dispatchers stay until remove() or purge() takes them out.
    if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object.get()))
        dispatcher->addEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
}

bool Juggler::contains(const IAnimatable* object) const
{
    if (!object)
        return false;
    return std::any_of(mObjects.begin(), mObjects.end(), [&](const Ref<IAnimatable>& o) { return o.get() == object; });
}

void Juggler::remove(IAnimatable* object)
{
    if (!object)
        return;
    if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object))
        dispatcher->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
    auto it = std::find_if(mObjects.begin(), mObjects.end(), [&](const Ref<IAnimatable>& o) { return o.get() == object; });
    // Only emptied: a pass in progress walks the slots by index.
    if (it != mObjects.end())
        it->reset();
}

void Juggler::removeTweens(const runtime::Object* target)
{
    if (!target)
        return;
    for (size_t i = mObjects.size(); i-- > 0;) {
        auto* tween = dynamic_cast<Tween*>(mObjects[i].get());
        if (tween && tween->target().get() == target) {
            tween->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
            mObjects[i].reset();
        }
    }
}

void Juggler::purge()
{
    for (size_t i = mObjects.size(); i-- > 0;) {
        if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(mObjects[i].get()))
            dispatcher->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
        mObjects[i].reset();
    }
}

Ref<DelayedCall> Juggler::delayCall(Callback call, double delay, runtime::ValueArray args)
{
    if (!call)
        return nullptr;
    auto delayedCall = runtime::make<DelayedCall>(std::move(call), delay, std::move(args));
    add(delayedCall);
    return delayedCall;
}

// Nothing joins the juggler until the whole list has been applied, so an unknown name raises with
// mObjects unchanged. The tween's own names win over equal names on the target.
void Juggler::tween(const Ref<runtime::Object>& target, double time, const std::vector<TweenProperty>& properties)
{
    Ref<Tween> tween = Tween::fromPool(target, time, Transitions::LINEAR);
    for (const TweenProperty& property : properties) {
        if (applyTweenProperty(*tween, property.name, property.value))
            continue;
        if (target && target->hasProperty(property.name)) {
            const auto* v = std::get_if<runtime::Value>(&property.value);
            double endValue = v && v->isNumber() ? v->toNumber() : 0.0;
            tween->animate(property.name, endValue);
            continue;
        }
        throw runtime::ArgumentError("Invalid property: " + property.name);
    }
    tween->addEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnPooledTweenComplete);
    add(tween);
}

void Juggler::advanceTime(double time)
{
    // Taken before any callback runs: objects added meanwhile land past this count and wait for
    // the next pass.
    size_t numObjects = mObjects.size();
    size_t currentIndex = 0;
    size_t i = 0;
    mElapsedTime += time;
    if (numObjects == 0)
        return;

    // The second bound matters when a callback advances this same juggler, since the inner pass
    // can shorten the list.
    for (; i < numObjects && i < mObjects.size(); ++i) {
        // Held for the call: the object may remove or drop itself while it advances.
        Ref<IAnimatable> object = mObjects[i];
        if (!object)
            continue;
        // Closes gaps as the pass goes: with [A, empty, C], C moves from slot 2 to slot 1. The
        // move has to come before the call, because moving afterwards would put back an object
        // that removed itself while advancing.
        if (currentIndex != i) {
            mObjects[currentIndex] = object;
            mObjects[i].reset();
        }
        object->advanceTime(time);
        // Counted even if the object has just removed itself; its slot is then empty and the next
        // pass closes it.
        ++currentIndex;
    }

    // In the example above, i is 3 and currentIndex is 2 here. If D was added meanwhile, it moves
    // from slot 3 to slot 2 and the list shrinks to three.
    if (currentIndex != i) {
        // Objects added during the pass sit behind the old end; move them down too.
        numObjects = mObjects.size();
        while (i < numObjects)
            mObjects[currentIndex++] = std::move(mObjects[i++]);
        mObjects.resize(currentIndex);
    }
}

void Juggler::onPooledTweenComplete(events::Event& event)
{
    Ref<runtime::Object> target = event.target() ? event.target()->selfRef() : nullptr;
    if (auto tween = std::dynamic_pointer_cast<Tween>(target))
        Tween::toPool(tween);
}

void Juggler::onRemove(events::Event& event)
{
    events::EventDispatcher* target = event.target();
    if (auto* animatable = dynamic_cast<IAnimatable*>(target))
        remove(animatable);
    // A finished tween may name a successor; add() ignores a null one. During a pass the successor
    // is appended, so it first advances on the next pass.
    auto* tween = dynamic_cast<Tween*>(target);
    if (tween && tween->isComplete())
        add(tween->nextTween());
}

}
