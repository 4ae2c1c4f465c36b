/*
 * Generates one final class per effect that needs nothing beyond EffectBase, each binding a fixed
 * key and its own class name. The key selects both the clip name and the settings row, so a change
 * of look belongs in the table, not here.
 */
#pragma once

#include "lumo/skills/effects/uieffects/EffectBase.h"

namespace lumo::skills::effects::uieffects {

// The celebrations that only play their clip: everything but the key is in the settings table.
#define LUMO_PLAIN_EFFECT(Name, Key)                                                                                  \
    class Name final : public EffectBase {                                                                            \
    public:                                                                                                           \
        Name(runtime::Value data, runtime::Ref<battle::BattleRes> res) : EffectBase(Key, std::move(data), std::move(res)) { } \
        std::string className() const override { return "lumo.skills.effects.uieffects::" #Name; }                  \
    }

// The macro stops at the closing brace, so the semicolon at each use is what completes the class
// definition.
LUMO_PLAIN_EFFECT(EffectFightStart, 1);
LUMO_PLAIN_EFFECT(EffectChuanGong, 4);
LUMO_PLAIN_EFFECT(EffectCanJuan, 7);
LUMO_PLAIN_EFFECT(EffectGetJuanZhou, 13);
LUMO_PLAIN_EFFECT(EffectLoading, 14);
LUMO_PLAIN_EFFECT(EffectZhaoCai, 15);
LUMO_PLAIN_EFFECT(EffectSuyiXiao, 17);
LUMO_PLAIN_EFFECT(EffectShaiZi, 18);
LUMO_PLAIN_EFFECT(EffectGuangHuan, 19);
// The row for key 20 takes its place from the data, so without x and y the clip stands at (0, 0).
LUMO_PLAIN_EFFECT(EffectGaoDengJi, 20);
LUMO_PLAIN_EFFECT(EffectRenDao2, 24);
// Key 25 is the only one whose row narrows the clip, to 0.6 of its scale across.
LUMO_PLAIN_EFFECT(EffectHengXian, 25);
LUMO_PLAIN_EFFECT(EffectQuanQuan, 26);
LUMO_PLAIN_EFFECT(EffectChouzhu, 27);
LUMO_PLAIN_EFFECT(EffectJinbidiaoluo, 28);

#undef LUMO_PLAIN_EFFECT

}
