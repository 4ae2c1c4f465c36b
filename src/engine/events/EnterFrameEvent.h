#pragma once

#include "engine/events/Event.h"

namespace engine::events {

// The per-frame event; its data is the seconds passed since the previous frame.
class EnterFrameEvent : public Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";

    EnterFrameEvent(std::string_view type, double passedTime, bool bubbles = false) : Event(type, bubbles, passedTime) {}

    std::string className() const override { return "engine.events::EnterFrameEvent"; }

    double passedTime() const;
};

}
