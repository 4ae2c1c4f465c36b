#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime::media {

// Decoded sound shared by a sound and its channels: interleaved 16-bit stereo frames.
struct PcmBuffer {
    int rate = 44100;
    std::vector<int16_t> samples;
    // More frames may still arrive (the sound is loading).
    bool loading = false;
    double bufferTime = 1000;

    size_t frames() const { return samples.size() / 2; }
    double lengthMs() const { return rate > 0 ? frames() * 1000.0 / rate : 0; }
};

}
