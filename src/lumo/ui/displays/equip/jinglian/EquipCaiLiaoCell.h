#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::equip::jinglian {

class JingLianCaiLiaoData;

// A refine material: its picture and how many the bag holds, or a mask when it holds none.
// The refine page lowers the count as it takes pieces and puts the bag's count back.
class EquipCaiLiaoCell : public components::VQCell {
public:
    EquipCaiLiaoCell(runtime::Ref<JingLianCaiLiaoData> cellData, int32_t poolId, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.equip.jinglian::EquipCaiLiaoCell"; }

    // The number shown; 0 for a cell built with none held, whose count never changes.
    int32_t count() const;
    void setCount(int32_t value) override;
    void recsetCount();
    void setMaskVisible(bool value);
    const runtime::Ref<JingLianCaiLiaoData>& cellData() const { return _cellData; }
    int32_t itemid() const { return _itemid; }
    int32_t poolid() const { return _poolid; }
    bool hasAtlas() const { return _atlas != nullptr; }

    const components::layout::Handle<engine::display::Image>& mask() const { return _mask; }
    const components::layout::Handle<toolkit::display::Scale3Image>& numBg() const { return _numBg; }
    const components::layout::Handle<engine::text::TextField>& numText() const { return _numtf; }
    // The count the badge was last drawn for.
    int32_t badgeCount() const { return _badgeCount; }

private:
    static const components::layout::Row<EquipCaiLiaoCell> kLayout[];
    static const components::layout::Row<EquipCaiLiaoCell> kBadge[];

    void createUI();
    void drawNumbg(int32_t n);

    int32_t _itemid;
    int32_t _poolid;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<JingLianCaiLiaoData> _cellData;
    components::layout::Handle<engine::display::Image> _mask;
    components::layout::Handle<engine::text::TextField> _numtf;
    components::layout::Handle<toolkit::display::Scale3Image> _numBg;
    int32_t _badgeCount = 0;
};

}
