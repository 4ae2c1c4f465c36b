#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::common::image {

// What the item icon factory reads from the UI shell and the crew data, registered by the
// shell at start-up (common services include no shell or page header). Unset hooks give
// no atlas, no crew records and no spirit cell.
struct ItemIconHooks {
    // GameUI.atlas_head ("ui_role_head"), atlas_icon ("ui_icon"), atlas_equip ("ui_equip_icon").
    static inline std::function<runtime::Ref<engine::textures::TextureAtlas>()> atlasHead;
    static inline std::function<runtime::Ref<engine::textures::TextureAtlas>()> atlasIcon;
    static inline std::function<runtime::Ref<engine::textures::TextureAtlas>()> atlasEquip;
    // The crew records by crew id (RoleDataManger.roleDats).
    static inline std::function<runtime::Value()> roleDats;
    // A spirit-shell cell RenDaoCell(id, poolId, false, true) with fengYin and showCount false.
    static inline std::function<runtime::Ref<engine::display::DisplayObject>(int32_t id, int32_t poolId)> renDaoCell;
};

}
