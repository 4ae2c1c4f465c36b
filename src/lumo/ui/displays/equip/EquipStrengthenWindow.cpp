/*
 * Draws the strengthen page from the chosen piece's record and hands its two buttons on to the
 * base sheet. The equip manager links the steps: it holds the chosen record and the last result,
 * which the constructor clears and refreshData lays over the badge.
 */
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Singletons.h"

namespace lumo::ui::displays::equip {

namespace {

// The comma expression registers the reset while statics are initialised; the constant itself is
// just true.
const bool kAutoRunReset = (runtime::registerSingletonReset([] { EquipStrengthenWindow::autoStrengthObj = runtime::Value::null(); }), true);

}

// Every opening starts without an earlier result.
EquipStrengthenWindow::EquipStrengthenWindow() : EquipStrengthSheet(false)
{
    if (auto* equip = equipManager())
        equip->strengthResult = nullptr;
}

EquipStrengthSheet::Numbers EquipStrengthenWindow::numbers() const
{
    // Without a manager or a record the numbers are worked out for level 0.
    auto* equip = equipManager();
    const runtime::Value record = equip ? equip->selectEquip : runtime::Value();
    return numbersOf(record, record.isObject() ? record["level"].toInt32() : 0, true);
}

void EquipStrengthenWindow::refreshData()
{
    if (!inStage || !atlasLoadComplete())
        return;
    // Only the badge takes the level from the result; the other numbers still come from the chosen
    // record.
    Numbers now = numbers();
    if (auto* equip = equipManager(); equip && equip->strengthResult)
        now.badge = equip->strengthResult->strength;
    draw(now);
    flatten();
}

void EquipStrengthenWindow::onStrength()
{
    disable(btn_strength);
    requestStep();
}

void EquipStrengthenWindow::onAuto()
{
    startAuto(VIP_NOTICE);
}

}
