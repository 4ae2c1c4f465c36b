#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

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

    const components::layout::Handle<engine::display::Image>& leftBadge() const { return _dLeftIcon; }
    const components::layout::Handle<engine::display::Image>& rightBadge() const { return _dRightIcon; }
    const components::layout::Handle<engine::display::Image>& frame() const { return _frame; }

    // The equipment grade (0 for what is no equipment), whether it is equipment at all, and
    // what the badges read.
    int32_t grade() const { return _grade; }
    bool equipment() const { return _equipment; }
    int32_t poolId() const { return _poolId; }
    int32_t stage() const { return _dengJie; }
    int32_t level() const { return _jindu; }
    bool hasAtlas() const { return _atlas != nullptr; }
    const runtime::Ref<engine::textures::TextureAtlas>& pageAtlas() const { return _atlas; }

private:
    static const components::layout::Row<EquipJingLianCell> kLayout[];

    void createItem();

    int32_t _itemId;
    int32_t _poolId;
    int32_t _dengJie;
    int32_t _jindu;
    int32_t _grade = 0;
    bool _equipment = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _dLeftIcon;
    components::layout::Handle<engine::display::Image> _dRightIcon;
    components::layout::Handle<engine::display::Image> _frame;
};

}
