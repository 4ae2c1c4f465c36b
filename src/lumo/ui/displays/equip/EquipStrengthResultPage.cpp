/*
 * Shows the strengthening sheet with its result block and repeats the step on request. numbers()
 * pairs the chosen piece's old level with the manager's last result, refreshData redraws from it,
 * and _waiting holds back repeated taps between a request and the next redraw.
 */
#include "lumo/ui/displays/equip/EquipStrengthResultPage.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/EquipManager.h"

namespace lumo::ui::displays::equip {

namespace {

}

EquipStrengthResultPage::EquipStrengthResultPage() : EquipStrengthSheet(true) {}

// Before any result the piece reads as not strengthened yet.
EquipStrengthSheet::Numbers EquipStrengthResultPage::numbers() const
{
    auto* equip = equipManager();
    const runtime::Value record = equip ? equip->selectEquip : runtime::Value();
    const int32_t before = record.isObject() ? record["level"].toInt32() : 0;
    // With a record at level 5 and a result of 6, the result block reads 5 and 6, the preview 6
    // and 7.
    const int32_t now = equip && equip->strengthResult ? equip->strengthResult->strength : before;
    return numbersOf(record, now, false);
}

void EquipStrengthResultPage::refreshData()
{
    if (inStage && atlasLoadComplete()) {
        const Numbers now = numbers();
        draw(now);
        if (now.blocked) {
            disable(btn_strength);
            disable(btn_strengthAuto);
        } else {
            _waiting = false;
        }
        // Comes after draw and disable, so that the flattened picture includes both.
        flatten();
    }
    common::Loading::hideLoading();
}

void EquipStrengthResultPage::onStrength()
{
    if (_waiting)
        return;
    _waiting = true;
    requestStep();
}

void EquipStrengthResultPage::onAuto()
{
    startAuto(VIP_NOTICE);
}

}
