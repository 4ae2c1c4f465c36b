#include "toolkit/core/ValidationQueue.h"

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "runtime/Guarded.h"
#include "runtime/Singletons.h"
#include "toolkit/core/IToolkitControl.h"

namespace toolkit::core {

ValidationQueue::ValidationQueue()
{
    _queue.reserve(64);
    _delayedQueue.reserve(64);
    // A test case starts with nothing queued and joins its own engine's juggler.
    runtime::registerSingletonReset([this, alive = lifetimeToken()] {
        if (alive.expired())
            return;
        _queue.clear();
        _delayedQueue.clear();
        _engine.reset();
        _isValidating = false;
    });
}

void ValidationQueue::addControl(IToolkitControl& control, bool delayIfValidating)
{
    auto* current = engine::core::Engine::current();
    if (current && !runtime::sameLifetime(_engine, current->lifetimeToken())) {
        _engine = current->lifetimeToken();
        if (auto self = std::static_pointer_cast<ValidationQueue>(selfRef()))
            current->juggler()->add(self);
    }
    auto& target = _isValidating && delayIfValidating ? _delayedQueue : _queue;
    auto* object = control.displayObject();
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object);
    size_t index = 0;
    for (; index < target.size(); ++index) {
        IToolkitControl* entry = target[index].get();
        if (entry == &control && &target == &_queue)
            return;
        if (entry == &control || (container && container->contains(entry->displayObject())))
            break;
    }
    // The queue keeps the control alive until it is validated.
    runtime::Ref<IToolkitControl> ref(object->selfRef(), &control);
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(index), std::move(ref));
}

void ValidationQueue::advanceTime(double)
{
    _isValidating = true;
    // Controls queued while this runs, by the validated ones too, are worked in this pass.
    while (!_queue.empty()) {
        auto control = std::move(_queue.front());
        _queue.erase(_queue.begin());
        // One control whose draw fails must not hold back the others or the frame's render.
        runtime::guarded([&] { control->validate(); }, "validation");
    }
    std::swap(_queue, _delayedQueue);
    _isValidating = false;
}

}
