#pragma once

#include <vector>

#include "engine/animation/IAnimatable.h"
#include "runtime/Object.h"
#include "engine/Forward.h"

namespace toolkit::core {

class IToolkitControl;

// Validates the queued controls once per frame from the current engine's juggler, which
// it joins on first use. An ancestor is always validated before its queued descendants.
class ValidationQueue final : public runtime::Object, public engine::animation::IAnimatable {
public:
    ValidationQueue();

    std::string className() const override { return "toolkit.core::ValidationQueue"; }

    bool isValidating() const { return _isValidating; }
    // With delayIfValidating during a pass, the control waits for the next frame's pass.
    void addControl(IToolkitControl& control, bool delayIfValidating);
    void advanceTime(double time) override;

    // The queued controls, in validation order (for tests).
    size_t queuedCount() const { return _queue.size(); }
    size_t delayedCount() const { return _delayedQueue.size(); }

private:
    // The engine whose juggler holds the queue, by lifetime: a new engine made where a
    // freed one lay is a different engine.
    std::weak_ptr<const void> _engine;
    bool _isValidating = false;
    std::vector<runtime::Ref<IToolkitControl>> _delayedQueue;
    std::vector<runtime::Ref<IToolkitControl>> _queue;
};

}
