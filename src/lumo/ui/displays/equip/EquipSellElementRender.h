#pragma once

#include <string>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::equip {

// A piece on the sell page: icon, name, grade, level, attribute, value, its wearer and a tick.
// The icon opens the piece's information; the tick marks it for sale.
class EquipSellElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipSellElementRender";
    static constexpr const char* WORN_BY = "已装备于";

    EquipSellElementRender(runtime::Ref<engine::textures::TextureAtlas> rowAtlas, runtime::Value item);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    bool selected() const { return _selected; }
    const runtime::Value& data() const { return _data; }
    void dispose() override;

    components::LeafCheckBox* check() const { return _check.get(); }
    engine::display::DisplayObject* cell() const { return _cell.get(); }
    engine::text::TextField* stateTxt() const { return _stateTxt.get(); }

protected:
    void initUI() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    bool _selected = false;
    runtime::Ref<engine::display::DisplayObject> _bg;
    runtime::Ref<components::LeafCheckBox> _check;
    runtime::Ref<engine::display::DisplayObject> _cell;
    runtime::Ref<engine::text::TextField> _stateTxt;
};

}
