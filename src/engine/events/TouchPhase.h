/*
 * Names the phases as strings for comparison with a touch's phase; TouchEvent::interactsWith
 * spells out "ended" itself, so ENDED must match it.
 */
#pragma once

namespace engine::events {

// The phases of a touch.
class TouchPhase {
public:
    TouchPhase() = delete;

    static constexpr const char* HOVER = "hover";
    static constexpr const char* BEGAN = "began";
    static constexpr const char* MOVED = "moved";
    static constexpr const char* STATIONARY = "stationary";
    static constexpr const char* ENDED = "ended";
};

}
