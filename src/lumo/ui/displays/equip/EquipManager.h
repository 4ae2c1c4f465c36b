#pragma once

#include "lumo/ui/data/EquipDataManager.h"

namespace lumo::ui::displays::equip {

// The data centre's equipment manager, which the equipment, gem and forge pages all read and
// ask; null while the hub has no data centre.
data::EquipDataManager* equipManager();

}
