/*
 * Gives the music player's four states as plain unsigned numbers, from STOP at 0.
 */
#pragma once

#include <cstdint>

namespace lumo::common::mp3 {

struct AudioPlayerStatus {
    static constexpr uint32_t STOP = 0;
    static constexpr uint32_t BUFFERING = 1;
    static constexpr uint32_t PLAY = 2;
    static constexpr uint32_t PAUSE = 3;
};

}
