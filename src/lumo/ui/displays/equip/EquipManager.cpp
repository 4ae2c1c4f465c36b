/*
 * Fetches the equipment manager afresh on each call and hands out a non-owning pointer that
 * callers must check.
 */
#include "lumo/ui/displays/equip/EquipManager.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/support/StoredItems.h"

namespace lumo::ui::displays::equip {

data::EquipDataManager* equipManager()
{
    const auto& center = data::support::center();
    return center ? center->equipData.get() : nullptr;
}

}
