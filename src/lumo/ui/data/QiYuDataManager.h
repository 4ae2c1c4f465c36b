#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The activity hub: the activity rows of the welfare and battle activity pages, and the
// replies of the level prizes, master coaching, prayer for souls, ship care and the
// consecutive-login prizes.
class QiYuDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::QiYuDataManager";
    std::string className() const override { return NAME; }

    // Level gates: a row opens when the player's level is at least the value.
    const int32_t TANBAO_LEVEL = 15;
    const int32_t CAIQUAN_LEVEL = 16;
    const int32_t KAOROU_LEVEL = 20;
    static constexpr int32_t XIULIAN_LEVEL = 14;
    static constexpr int32_t XUT_ZHAN_LEVEL = 11;
    static constexpr int32_t LUOXULAIXI_LEVEL = 13;
    // The cell area height of the hub pages, set by the pages as they lay out.
    static inline double pageHeight = NAN;

    // Activity rows; `indexMap` (a dynamic object) receives the position of some activities.
    runtime::ValueArray getQiYuAcitivities(const runtime::Value& indexMap = runtime::Value::null()) const;
    runtime::ValueArray getFireAcitivities(const runtime::Value& indexMap = runtime::Value::null()) const;

    // Level prizes.
    void onLevelPrizeQueryResult(const runtime::Value& res);
    void onLevelPrizeGainResult(const runtime::Value& res);
    runtime::ValueArray getLevelPrizeList() const;

    // Master coaching.
    void onQueryResult(const runtime::Value& res);
    void onGainResult(const runtime::Value& res);

    // Prayer for souls.
    void onXuyuanResult(const runtime::Value& res);
    void effectloadok();
    void oneEffectStopHandler(int32_t index);
    static int32_t getTargeRoleId(int32_t roleId);

    // Ship care.
    void onCanBaiQueryResult(const runtime::Value& res);
    void onCanBaiSignResult(const runtime::Value& res);

    // Consecutive-login prizes.
    runtime::Ref<toolkit::data::ListCollection> getContinuousLandingList(
        const runtime::Value& info, const runtime::Value& atlas, int32_t poolId) const;
    void onLoginGains();
    runtime::Ref<toolkit::data::ListCollection> updateGetPrizeState(const runtime::Value& result) const;

    int32_t CONSUME = 1;
    int32_t showPage = 0;
    // An activity type the hub shows first on its next build, forgotten 3 s after it.
    std::string showPageType;
    int32_t showFirePage = 0;
    double zhiDianQueryTime = NAN;
    runtime::Ref<engine::textures::TextureAtlas> xuyuan_count_atals;
    runtime::Value loginGains;
    support::CelebrationSlot _effectSet { this };
    runtime::Value _xuYuanResult;
};

}
