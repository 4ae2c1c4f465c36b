#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQCell.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace lumo::common::image {
class RIItemSmallIcon;
}

namespace lumo::ui::displays::equip::jinglian {

// A piece's small refine icon: grade background, frame and picture; grade S and A pieces also
// carry a number badge (the strengthen level) and, from stage 1, the stage badge, both from
// the refine page's atlas (none without it).
class EquipJingLianCell : public components::VQCell {
public:
    EquipJingLianCell(int32_t itemId, int32_t poolId, int32_t dengJie = 0, int32_t jindu = 0,
        runtime::Ref<engine::textures::TextureAtlas> atlas = nullptr);
    std::string className() const override { return "lumo.ui.displays.equip.jinglian::EquipJingLianCell"; }

    int32_t itemId() const { return _itemId; }
    void dispose() override;

    // A touchable picture of the atlas at design units; null (and nothing added) when the atlas
    // lacks it.
    runtime::Ref<engine::display::Image> addStaticImageMXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double mx = 0, double my = 0, double scaleX = 1, double scaleY = 1);

    const runtime::Ref<engine::display::Image>& leftBadge() const { return _dLeftIcon; }
    const runtime::Ref<engine::display::Image>& rightBadge() const { return _dRightIcon; }
    const runtime::Ref<engine::display::Image>& frame() const { return _frame; }

private:
    void createItem();
    void createDownIcon(int32_t grade);

    int32_t _itemId;
    int32_t _poolId;
    int32_t _dengJie;
    int32_t _jindu;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<lumo::common::image::RIItemSmallIcon> _itemIcon;
    runtime::Ref<engine::display::Image> _dLeftIcon;
    runtime::Ref<engine::display::Image> _dRightIcon;
    runtime::Ref<engine::display::Image> _frame;
};

}
