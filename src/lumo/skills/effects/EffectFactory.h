#pragma once

#include <array>
#include <cstdint>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"

namespace lumo::skills::effects {

namespace uieffects {
class EffectBase;
}

// The celebration effects by key, and the clip each one plays (under
// "resources/effects/uieffects/"). Keys 0, 8, 9, 10 and 12 have no effect of their own.
class EffectFactory {
public:
    static constexpr int32_t KEY_FightStart = 1;
    static constexpr int32_t KEY_RoundStart = 2;
    static constexpr int32_t KEY_CANWU = 3;
    static constexpr int32_t KEY_ChuanGong = 4;
    static constexpr int32_t KEY_QiangHua = 5;
    static constexpr int32_t KEY_ZhaoMu = 6;
    static constexpr int32_t KEY_CanJuan = 7;
    static constexpr int32_t KEY_CanJuan6 = 8;
    static constexpr int32_t KEY_CanJuan4 = 9;
    static constexpr int32_t KEY_CanJuan3 = 10;
    static constexpr int32_t KEY_XuYuan = 11;
    static constexpr int32_t KEY_GameStart = 12;
    static constexpr int32_t KEY_GetJuanZhou = 13;
    static constexpr int32_t KEY_Loading = 14;
    static constexpr int32_t KEY_ZhaoCai = 15;
    static constexpr int32_t KEY_EquipHeCheng = 16;
    static constexpr int32_t KEY_SUYIXIAO = 17;
    static constexpr int32_t KEY_SHAIZI = 18;
    static constexpr int32_t KEY_GUANGHUAN = 19;
    static constexpr int32_t KEY_GAODENGJI = 20;
    static constexpr int32_t KEY_CAIQUAN_WIN = 21;
    static constexpr int32_t KEY_CAIQUAN_EVEN = 22;
    static constexpr int32_t KEY_CAIQUAN_LOSE = 23;
    static constexpr int32_t KEY_RENDAO2 = 24;
    static constexpr int32_t KEY_HENGXIAN = 25;
    static constexpr int32_t KEY_QUANQUAN = 26;
    static constexpr int32_t KEY_CHOUZHU = 27;
    static constexpr int32_t KEY_JINBIDIAOLUO = 28;

    static constexpr std::array<const char*, 29> EffectNameAry { nullptr, "fightstart", "roundstart", "canwu",
        "chuangong", "qianghua", "zhaomu", "canjuan", nullptr, nullptr, nullptr, "xuyuan", nullptr, "getjuanzhou",
        "loading", "yuanbaodrop", "equiphecheng", "suyixiao", "shaizi", "guanghuan", "gaodengji", "caiquanwin",
        "caiquaneven", "caiquanlose", "rendao2", "hengxian", "xiulian", "ChouZhuEffect", "jinbidiaoluo" };

    // Makes the effect of one key; a key's class is this function.
    using EffectClass = runtime::Ref<uieffects::EffectBase> (*)(runtime::Value data, runtime::Ref<battle::BattleRes> battleRes);

    // Null for a key without an effect.
    static EffectClass getEffectClass(int32_t key);
    // Null for a key without an effect.
    static runtime::Ref<uieffects::EffectBase> createEffect(int32_t key, runtime::Value data,
        runtime::Ref<battle::BattleRes> battleRes);

    // The clip name of a key; null for a key without an effect.
    static const char* getEffectName(int32_t key)
    {
        return key >= 0 && key < static_cast<int32_t>(EffectNameAry.size()) ? EffectNameAry[static_cast<size_t>(key)]
                                                                             : nullptr;
    }
};

}
