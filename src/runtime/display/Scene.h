#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::display {

// A named label on a frame of a scene; `frame` counts from 1 within the scene.
struct FrameLabel {
    std::string name;
    int32_t frame = 0;
};

// One scene of a timeline: its labels in frame order and its length.
struct Scene {
    std::string name;
    std::vector<FrameLabel> labels;
    int32_t numFrames = 0;
};

}
