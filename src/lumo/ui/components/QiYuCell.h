#pragma once

#include "lumo/ui/components/HeaderCellBase.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {

// An activity of the activity strip: a frame and a plate coloured by the descriptor's
// `color`, the activity's icon and title. Selecting it enlarges it and plays the music of its
// activity key. A colour outside 0 to 4 has no frame or plate, and takes no touch.
class QiYuCell : public HeaderCellBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_ICON = "layerIcon";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";

    QiYuCell(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);

    std::string className() const override { return "lumo.ui.components::QiYuCell"; }

    void setSelected(bool value) override;
    const std::vector<std::string>& getLayerNames() override;
    virtual void createUI();
    void dispose() override;

    // The background music of an activity key.
    static const char* musicOf(std::string_view type);

    const runtime::Ref<engine::display::DisplayObject>& icon() const { return _icon; }
    const runtime::Ref<engine::display::Image>& plate() const { return _btnIcon; }
    const runtime::Ref<engine::display::DisplayObject>& title() const { return _text; }

private:
    static const layout::Row<QiYuCell> kLayout[];

    runtime::Ref<engine::display::DisplayObject> piece(const char* key);

    runtime::Ref<engine::display::DisplayObject> _icon;
    runtime::Ref<engine::display::Image> _btnIcon;
    runtime::Ref<engine::display::DisplayObject> _text;
};

}
