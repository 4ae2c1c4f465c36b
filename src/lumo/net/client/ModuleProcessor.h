#pragma once

#include <memory>

#include "lumo/net/client/AbstractProcessor.h"

namespace lumo::net::client {

// A processor whose replies go to one listener interface. The listener is held weakly, as
// the network client holds its own: its owner (the game hub) keeps it alive.
template <class L>
class ModuleProcessor : public AbstractProcessor {
public:
    using AbstractProcessor::AbstractProcessor;

    std::weak_ptr<L> listener;

protected:
    std::shared_ptr<void> findListener(const void* key) const override
    {
        if (key == listenerKey<L>())
            return listener.lock();
        return AbstractProcessor::findListener(key);
    }
};

}
