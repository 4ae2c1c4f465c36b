/*
 * Opens the view that fits a tapped reward, chosen by the type looked up from its item id. A crew
 * id becomes a temporary role object for the role panel. Other ids go to `PrizeItemDetails` with
 * the kinds allowed here, and its result is returned to the caller.
 */
#include "lumo/ui/displays/qiyu/RewardTaps.h"

#include <string>

#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::enum_::ItemType;

namespace {

// A crew member at level 1 with the attributes of its static record.
bool showCrew(int32_t roleId)
{
    // The center, its role data or the record may be missing; the panel still opens, with the four
    // attributes as a new `RoleData` has them, and the result is still true.
    auto& center = components::VQToolkitControl::center();
    runtime::Value record = center && center->roleData ? center->roleData->roleRecord(roleId) : runtime::Value();
    auto role = runtime::make<net::data::player::RoleData>();
    role->role_id = roleId;
    role->level = 1;
    role->exp = 0;
    runtime::Value attr = record.isObject() ? record["total_attr"] : runtime::Value();
    if (attr.isObject()) {
        role->total_attr->atk = attr["atk"].toInt32();
        role->total_attr->def = attr["def"].toInt32();
        role->total_attr->hp = attr["hp"].toInt32();
        role->total_attr->mp = attr["mp"].toInt32();
    }
    auto window = runtime::make<team::RoleInfoPanel>(role, nullptr, 1);
    common::VQPopUpManager::addPopUp(window, true);
    return true;
}

}

bool showReward(int32_t itemId, int32_t count)
{
    // The null test must come first, because a `std::string` can't be built from a null pointer.
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    if (kind && std::string(kind) == ItemType::Role)
        return showCrew(itemId);
    reward::PrizeItemDetails::Variant variant;
    variant.kinds = { ItemType::YinBi, ItemType::YuanBao, ItemType::ZhuangBei, ItemType::Skill, ItemType::FuZhu, ItemType::TeShu,
        ItemType::ZhuangBeiSuiPian, ItemType::Soul, ItemType::LiBao };
    return reward::PrizeItemDetails::show(itemId, count, variant);
}

}
