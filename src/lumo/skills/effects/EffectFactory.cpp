/*
 * Turns a numeric key into a new effect object through a table of creation functions, with the key
 * as index. Callers may fetch the function alone or have the effect made at once.
 */
#include "lumo/skills/effects/EffectFactory.h"

#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/effects/uieffects/ComposingEffects.h"
#include "lumo/skills/effects/uieffects/PlainEffects.h"

namespace lumo::skills::effects {

using namespace uieffects;

namespace {

// Each instance has the same signature and returns the base type, which lets different effect
// classes share one table of function pointers.
template <class T>
runtime::Ref<EffectBase> make(runtime::Value data, runtime::Ref<battle::BattleRes> battleRes)
{
    return runtime::make<T>(std::move(data), std::move(battleRes));
}

// The position is the key, so the order must follow the KEY_ constants: index 11 is EffectXuYuan,
// and the nullptr at 12 keeps EffectGetJuanZhou at 13.
constexpr std::array<EffectFactory::EffectClass, 29> EffectClassAry { nullptr, &make<EffectFightStart>,
    &make<EffectRoundStart>, &make<EffectCanWu>, &make<EffectChuanGong>, &make<EffectQiangHua>, &make<EffectZhaoMu>,
    &make<EffectCanJuan>, nullptr, nullptr, nullptr, &make<EffectXuYuan>, nullptr, &make<EffectGetJuanZhou>,
    &make<EffectLoading>, &make<EffectZhaoCai>, &make<EffectEquipHeCheng>, &make<EffectSuyiXiao>, &make<EffectShaiZi>,
    &make<EffectGuangHuan>, &make<EffectGaoDengJi>, &make<EffectCaiQuanWin>, &make<EffectCaiQuanEven>,
    &make<EffectCaiQuanLose>, &make<EffectRenDao2>, &make<EffectHengXian>, &make<EffectQuanQuan>,
    &make<EffectChouzhu>, &make<EffectJinbidiaoluo> };

}

EffectFactory::EffectClass EffectFactory::getEffectClass(int32_t key)
{
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    return key >= 0 && key < static_cast<int32_t>(EffectClassAry.size()) ? EffectClassAry[static_cast<size_t>(key)] : nullptr;
}

runtime::Ref<EffectBase> EffectFactory::createEffect(int32_t key, runtime::Value data, runtime::Ref<battle::BattleRes> battleRes)
{
    EffectClass make = getEffectClass(key);
    return make ? make(std::move(data), std::move(battleRes)) : nullptr;
}

}
