#pragma once

namespace runtime::events {

// The native stage's notification that the device turned.
class StageOrientationEvent {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
};

}
