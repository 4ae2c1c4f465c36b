#pragma once

#include <array>
#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace lumo::ui::components {
class RoleHeadCell;
class VQButton;
class VQCell;
}

namespace lumo::ui::displays::team {

// One fusion target's page: the target's head in the ring with its name, eight material
// slots around it clockwise from the top (locked, owned, or masked while missing) and the
// fusion button, whose icon tells whether every material is there; it still answers a tap
// with a notice when one is missing.
class RongHeCellRender : public components::VQLayerPageListRender {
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

    void setData(const std::string& key, const runtime::Value& data) override;
    void creatHeadCell(const runtime::Value& materials);
    void flatten() override;
    double width() override;
    double height() override;
    void dispose() override;

    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    components::RoleHeadCell* targetCell() const { return _targetCell.get(); }
    bool targetMasked() const { return _targetMask != nullptr; }
    // The slots in ring order: a locked slot is a picture, a material without its record an
    // empty sprite.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& materialCells() const { return _rongHeCells; }
    bool slotMasked(size_t slot) const { return slot < _masks.size() && _masks[slot]; }
    components::VQButton* button() const { return _rongHeBtn.get(); }
    engine::text::TextField* targetName() const { return _targetName.get(); }
    const std::string& buttonIcon() const { return _buttonIcon; }
    const runtime::Value& popData() const { return _popData; }

protected:
    void initUI() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct RongHeCellParts;
    static const Row kLayout[];
    void creatUI();
    void drawTarget(int32_t targetId);
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }
    void onMaterial(size_t slot);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _offsetX;
    bool _built = false;
    runtime::Value _data;
    int32_t _poolId = -1;
    runtime::Value _popData;
    components::layout::Handle<components::RoleHeadCell> _targetCell;
    components::layout::Handle<engine::display::Image> _targetMask;
    // What the slot and target tables are building.
    int32_t _targetId = 0;
    size_t _slotAt = 0;
    runtime::Value _slotEntry;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _rongHeCells;
    // Whether a slot's material opens its details.
    std::vector<bool> _tappable;
    std::vector<bool> _masks;
    bool _hasEnoughCaiLiao = true;
    std::string _buttonIcon;
    components::layout::Handle<engine::display::Image> _centerSkin;
    components::layout::Handle<engine::display::Image> _circle;
    components::layout::Handle<engine::display::Image> _targetNameSkin;
    components::layout::Handle<engine::text::TextField> _targetName;
    components::layout::Handle<components::VQButton> _rongHeBtn;
};

}
