#pragma once

#include "engine/events/Event.h"

namespace engine::events {

// The new stage size; its data is a point object {x: width, y: height}.
class ResizeEvent : public Event {
public:
    static constexpr const char* RESIZE = "resize";

    ResizeEvent(std::string_view type, int32_t width, int32_t height, bool bubbles = false);

    std::string className() const override { return "engine.events::ResizeEvent"; }

    int32_t width() const;
    int32_t height() const;
};

}
