#pragma once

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
class VQButton;
class VQCell;
}

namespace lumo::ui::displays::skill::xiulian {

// One training page: the product in the circle with its name, the recipe's first three
// materials around it (a missing one masked) and the training button, which looks disabled
// while anything is missing yet still answers.
class SkillXiuLianCellRender : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill.xiulian::SkillXiuLianCellRender";
    using Row = components::layout::Row<SkillXiuLianCellRender>;
    static constexpr size_t SLOTS = 3;

    SkillXiuLianCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX);
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void creatHeadCell(const runtime::Value& materials);
    void flatten() override;
    double width() override;
    double height() override;
    void dispose() override;

    // The name the label shows for a product: an engraving's name is cut before "群伤刻印S".
    static std::string shownName(const std::string& name, bool engraving);

    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    bool isTaben() const { return _isTaben; }
    components::VQCell* targetCell() const { return _targetCell.get(); }
    bool targetMasked() const { return _targetMask != nullptr; }
    // The material slots in slot order ("lock" slots are pictures).
    const std::vector<components::layout::Handle<engine::display::DisplayObject>>& materialCells() const { return _rongHeCells; }
    // Whether the material of a slot carries the mask of a missing one.
    bool slotMasked(size_t slot) const { return slot < _masks.size() && _masks[slot]; }
    components::VQButton* button() const { return _rongHeBtn.get(); }
    engine::text::TextField* targetName() const { return _targetName.get(); }
    const std::string& buttonIcon() const { return _buttonIcon; }

protected:
    void initUI() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct XiuLianCellParts;
    static const Row kLayout[];
    static const Row kTarget[];
    static const Row kSlot[];
    void creatUI();
    void drawTarget(int32_t targetId);
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }
    void onMaterial(size_t slot);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _offsetX;
    double _centerX = 0;
    double _centerY = 0;
    bool _built = false;
    runtime::Value _data;
    int32_t _poolId = -1;
    runtime::Value _popData;
    std::string _targetType;
    runtime::Value _targetData;
    int32_t _targetId = 0;
    bool _targetOwned = false;
    components::layout::Handle<components::VQCell> _targetCell;
    components::layout::Handle<engine::display::Image> _targetMask;
    std::vector<components::layout::Handle<engine::display::DisplayObject>> _rongHeCells;
    // What the slot rows read while a slot is made.
    size_t _slot = 0;
    runtime::Ref<components::VQCell> _slotCell;
    bool _slotMissing = false;
    std::vector<bool> _masks;
    bool _hasEnoughCaiLiao = true;
    bool _isTaben = false;
    std::string _buttonIcon;
    components::layout::Handle<engine::display::Image> _centerSkin;
    components::layout::Handle<engine::display::Image> _circle;
    components::layout::Handle<engine::display::Image> _targetNameSkin;
    components::layout::Handle<engine::text::TextField> _targetName;
    components::layout::Handle<components::VQButton> _rongHeBtn;
};

}
