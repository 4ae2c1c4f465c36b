#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/FusionPageCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill::xiulian {

// One training page: the product in the circle with its name, the recipe's first three
// materials around it (a missing one masked) and the training button, which looks disabled
// while anything is missing yet still answers.
class SkillXiuLianCellRender : public components::FusionPageCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill.xiulian::SkillXiuLianCellRender";
    using Row = components::layout::Row<SkillXiuLianCellRender>;
    static constexpr size_t SLOTS = 3;

    SkillXiuLianCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX);
    std::string className() const override { return NAME; }

    void creatHeadCell(const runtime::Value& materials) override;
    void flatten() override;
    void dispose() override;

    // The name the label shows for a product: an engraving's name is cut before "群伤刻印S".
    static std::string shownName(const std::string& name, bool engraving);

    bool isTaben() const { return _isTaben; }
    components::VQCell* targetCell() const { return _targetCell.get(); }
    // The material slots in slot order ("lock" slots are pictures).
    const std::vector<components::layout::Handle<engine::display::DisplayObject>>& materialCells() const { return _rongHeCells; }

protected:
    void buildLayout() override;
    void drawTarget(int32_t targetId) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct XiuLianCellParts;
    static const Row kLayout[];
    static const Row kTarget[];
    static const Row kSlot[];
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }
    void onMaterial(size_t slot);

    double _centerX = 0;
    double _centerY = 0;
    std::string _targetType;
    runtime::Value _targetData;
    int32_t _targetId = 0;
    bool _targetOwned = false;
    components::layout::Handle<components::VQCell> _targetCell;
    std::vector<components::layout::Handle<engine::display::DisplayObject>> _rongHeCells;
    // What the slot rows read while a slot is made.
    size_t _slot = 0;
    runtime::Ref<components::VQCell> _slotCell;
    bool _slotMissing = false;
    bool _isTaben = false;
};

}
