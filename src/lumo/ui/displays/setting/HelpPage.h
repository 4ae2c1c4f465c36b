#pragma once

#include "lumo/ui/common/layerScrollController/FrameBuiltLayerList.h"
#include "runtime/Value.h"

namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::displays::setting {

// The help view of the settings page: the help entries, one built per frame, in a
// vertically scrolling column.
class HelpPage : public common::layerScrollController::FrameBuiltLayerList {
public:
    explicit HelpPage(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.setting::HelpPage"; }

    void dispose() override;

protected:
    void initialize() override;
    runtime::Ref<common::layerScrollController::LayerElementBase> buildElement(int32_t index) override;
    double bottomGap() const override;

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::ValueArray _items;
};

}
