#pragma once

#include "runtime/events/EventDispatcher.h"

namespace lumo::game {

// The one global dispatcher of the game code; HTTP replies travel over it to the client.
class Eventer : public runtime::events::EventDispatcher {
public:
    static const runtime::Ref<Eventer>& getInstance();

    std::string className() const override { return "lumo.game::Eventer"; }

private:
    static inline runtime::Ref<Eventer> instance;
};

}
