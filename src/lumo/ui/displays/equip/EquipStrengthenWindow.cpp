#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "runtime/Singletons.h"

namespace lumo::ui::displays::equip {

namespace {

const bool kAutoRunReset = (runtime::registerSingletonReset([] { EquipStrengthenWindow::autoStrengthObj = runtime::Value::null(); }), true);

data::EquipDataManager* windowEquips()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->equipData.get() : nullptr;
}

}

// Every opening starts without an earlier result.
EquipStrengthenWindow::EquipStrengthenWindow() : EquipStrengthSheet(false)
{
    if (auto* equip = windowEquips())
        equip->strengthResult = nullptr;
}

EquipStrengthSheet::Numbers EquipStrengthenWindow::numbers() const
{
    auto* equip = windowEquips();
    const runtime::Value record = equip ? equip->selectEquip : runtime::Value();
    return numbersOf(record, record.isObject() ? record["level"].toInt32() : 0, true);
}

void EquipStrengthenWindow::refreshData()
{
    if (!inStage || !atlasLoadComplete())
        return;
    Numbers now = numbers();
    if (auto* equip = windowEquips(); equip && equip->strengthResult)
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
