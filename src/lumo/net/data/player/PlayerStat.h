#pragma once

#include <cstdint>
#include <string_view>

namespace lumo::net::data::player {

// The ids that key a player-state update, and the PlayerData field each one sets.
class PlayerStat {
public:
    static constexpr int32_t TILI = 1;
    static constexpr int32_t WEIWANG = 2;
    static constexpr int32_t NAME = 3;
    static constexpr int32_t YUANBAO = 4;
    static constexpr int32_t YINBI = 5;
    static constexpr int32_t YUANQI = 6;
    static constexpr int32_t LEVEL = 7;
    static constexpr int32_t VIP = 8;
    static constexpr int32_t POTENTIAL = 9;
    static constexpr int32_t YUANBAO_CHARGE = 10;
    static constexpr int32_t YUANBAO_SYSTEM = 11;
    static constexpr int32_t YUANBAO_CONSUME = 12;
    static constexpr int32_t TEAM_CAPACITY = 13;
    static constexpr int32_t VIP_LEVEL_UP = 14;

    struct Entry {
        int32_t id;
        std::string_view field; // Empty: the update carries the value but no field takes it.
    };

    static constexpr Entry FIELDS[] = {
        { TILI, "tili" },
        { WEIWANG, "weiwang" },
        { NAME, "name" },
        { YUANBAO, "yuanbao" },
        { YINBI, "yinbi" },
        { YUANQI, "yuanqi" },
        { LEVEL, "level" },
        { VIP, "vip" },
        { POTENTIAL, "" },
        { YUANBAO_CHARGE, "yuanbao_charge" },
        { YUANBAO_SYSTEM, "" },
        { YUANBAO_CONSUME, "" },
        { TEAM_CAPACITY, "" },
        { VIP_LEVEL_UP, "vip_levelup_need" },
    };

    // The PlayerData field that the update id sets, or empty.
    static constexpr std::string_view fieldOf(int32_t id)
    {
        for (const Entry& e : FIELDS) {
            if (e.id == id)
                return e.field;
        }
        return {};
    }
};

}
