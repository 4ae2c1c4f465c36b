#pragma once

// Encodes a sine tone (or silence, at frequency 0) as a constant-bit-rate MP3 (LAME),
// mono at 22050 Hz, 32 kbit/s, without an encoder info frame. Same arguments, same bytes.
#include <cstdint>
#include <vector>

namespace respack {

class Mp3Writer {
public:
    static constexpr int SAMPLE_RATE = 22050;

    // milliseconds 1 to 600000; throws std::invalid_argument outside it.
    static std::vector<uint8_t> tone(double frequency, int milliseconds);
};

}
