#pragma once

#include "runtime/events/Event.h"

namespace lumo::game {

// Carries one decoded game-server reply over the global dispatcher.
class PHPEvent : public runtime::events::Event {
public:
    static constexpr const char* DATA_BACK = "PHPEvent.DATA_BACK";
    // A request no reply will answer; data {mod, act}.
    static constexpr const char* REQUEST_FAILED = "PHPEvent.REQUEST_FAILED";

    explicit PHPEvent(std::string type, runtime::Value data = runtime::Value::newObject())
        : Event(std::move(type), true, false), data(std::move(data)) {}

    std::string className() const override { return "lumo.game::PHPEvent"; }

    runtime::Value data;
};

}
