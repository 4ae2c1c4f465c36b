/*
 * Gives names to the integer ids that select a module, the kind of key the base client's processor
 * table is looked up by. The constants stand on their own and ALL repeats them as one array for
 * code that walks every id. Nothing derives ALL from the constants, so an id added or removed has
 * to be changed in both places.
 */
#pragma once

#include <cstdint>

namespace lumo::net::client {

// The game server's module ids. 1, 35 and 36 are unused; no processor serves MOD_SIGN.
struct ModuleCodes {
    // Ids run without a gap from here to 34, so a new module cannot be fitted in between.
    static constexpr int32_t MOD_ACCOUNT = 2;
    static constexpr int32_t MOD_PLAYER = 3;
    static constexpr int32_t MOD_QUEST = 4;
    static constexpr int32_t MOD_EQUIP = 5;
    static constexpr int32_t MOD_SKILL = 6;
    static constexpr int32_t MOD_ITEM = 7;
    static constexpr int32_t MOD_ROLE = 8;
    static constexpr int32_t MOD_TEAM = 9;
    static constexpr int32_t MOD_MESSAGE = 10;
    static constexpr int32_t MOD_FIGHT = 11;
    static constexpr int32_t MOD_COLLECT = 12;
    static constexpr int32_t MOD_ARENA = 13;
    static constexpr int32_t MOD_JUE = 14;
    static constexpr int32_t MOD_MAIL = 15;
    static constexpr int32_t MOD_SIGN = 16;
    static constexpr int32_t MOD_CASHSHOP = 17;
    static constexpr int32_t MOD_CHIJI = 18;
    static constexpr int32_t MOD_LEVELPRIZE = 19;
    static constexpr int32_t MOD_FUDI = 20;
    static constexpr int32_t MOD_SNS = 21;
    static constexpr int32_t MOD_CANBAI = 22;
    static constexpr int32_t MOD_ZHIDIAN = 23;
    static constexpr int32_t MOD_BATTLE = 24;
    static constexpr int32_t MOD_XUYUAN = 25;
    static constexpr int32_t MOD_ZHAOCAI = 26;
    static constexpr int32_t MOD_WORLDBOSS = 27;
    static constexpr int32_t MOD_CZHUODONG = 28;
    static constexpr int32_t MOD_CAIQUAN = 29;
    static constexpr int32_t MOD_DIE = 30;
    static constexpr int32_t MOD_CHENGJIU = 31;
    static constexpr int32_t MOD_SPIRIT = 32;
    static constexpr int32_t MOD_TEA = 33;
    static constexpr int32_t MOD_BANGHUI = 34;
    // The numbering jumps from 34 to 37, so an id cannot serve as a dense array index.
    static constexpr int32_t MOD_LTHUODONG = 37;
    static constexpr int32_t MOD_FB = 99;
    // Declared after 99 although it is smaller; ALL keeps this order and is therefore not sorted,
    // which rules out a binary search over it.
    static constexpr int32_t MOD_ACTIVITY = 98;

    // Every id above, in the order listed.
    static constexpr int32_t ALL[] = { MOD_ACCOUNT, MOD_PLAYER, MOD_QUEST, MOD_EQUIP, MOD_SKILL, MOD_ITEM,
        MOD_ROLE, MOD_TEAM, MOD_MESSAGE, MOD_FIGHT, MOD_COLLECT, MOD_ARENA, MOD_JUE, MOD_MAIL, MOD_SIGN,
        MOD_CASHSHOP, MOD_CHIJI, MOD_LEVELPRIZE, MOD_FUDI, MOD_SNS, MOD_CANBAI, MOD_ZHIDIAN, MOD_BATTLE,
        MOD_XUYUAN, MOD_ZHAOCAI, MOD_WORLDBOSS, MOD_CZHUODONG, MOD_CAIQUAN, MOD_DIE, MOD_CHENGJIU, MOD_SPIRIT,
        MOD_TEA, MOD_BANGHUI, MOD_LTHUODONG, MOD_FB, MOD_ACTIVITY };
};

}
