#pragma once

#include <array>
#include <string>
#include <vector>

#include "lumo/ui/components/FusionPageCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// One fusion target's page: the target's head in the ring with its name, eight material
// slots around it clockwise from the top (locked, owned, or masked while missing) and the
// fusion button, whose icon tells whether every material is there; it still answers a tap
// with a notice when one is missing.
class RongHeCellRender : public components::FusionPageCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RongHeCellRender";
    using Row = components::layout::Row<RongHeCellRender>;
    static constexpr size_t SLOTS = 8;
    static constexpr const char* SHORT = "进修材料不足！";
    // The slots' offsets from the middle, in design units, clockwise from the top.
    static constexpr std::array<std::array<int32_t, 2>, SLOTS> RING {
        { { 5, -210 }, { 110, -110 }, { 110, 5 }, { 5, 110 }, { -110, 110 }, { -210, 5 }, { -210, -110 }, { -110, -210 } }
    };

    RongHeCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX);
    std::string className() const override { return NAME; }

    void creatHeadCell(const runtime::Value& materials) override;
    void flatten() override;
    void dispose() override;

    components::RoleHeadCell* targetCell() const { return _targetCell.get(); }
    // The slots in ring order: a locked slot is a picture, a material without its record an
    // empty sprite.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& materialCells() const { return _rongHeCells; }
    const runtime::Value& popData() const { return _popData; }

protected:
    void buildLayout() override;
    void drawTarget(int32_t targetId) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct RongHeCellParts;
    static const Row kLayout[];
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }
    void onMaterial(size_t slot);

    components::layout::Handle<components::RoleHeadCell> _targetCell;
    // What the slot and target tables are building.
    int32_t _targetId = 0;
    size_t _slotAt = 0;
    runtime::Value _slotEntry;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _rongHeCells;
    // Whether a slot's material opens its details.
    std::vector<bool> _tappable;
};

}
