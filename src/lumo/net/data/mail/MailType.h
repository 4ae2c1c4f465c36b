#pragma once

#include <cstdint>

namespace lumo::net::data::mail {

// The kinds of mail (`type` of MailItem).
class MailType {
public:
    static constexpr int32_t FIGHT_ARENA = 1; // Another player fought the player in the arena.
    static constexpr int32_t FIGHT_OTHER = 2; // Another player attacked to seize a skill fragment.
    static constexpr int32_t FRIEND = 3;
    static constexpr int32_t SYSTEM = 4; // Possibly with a prize.
    static constexpr int32_t FRIEND_REQUEST = 5;
};

}
