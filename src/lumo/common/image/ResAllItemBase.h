#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::common::image {

// The square picture of anything the player can own: frame, backing, picture, mask, badge,
// overlay and, for gems, a coloured plate, stacked in that order. Pictures load through the
// caller's texture pool.
class ResAllItemBase {
public:
    ResAllItemBase() = delete;

    // Always a container; empty for an unknown icon type or a missing record.
    static runtime::Ref<engine::display::Sprite> addItemIcon(int32_t itemId, int32_t poolId, int32_t iconType = 0);
    static int32_t getIconType(int32_t itemId);
    // The region of a gem's plate by its attribute type.
    static std::string getAttrType(const std::string& attrType);
};

}
