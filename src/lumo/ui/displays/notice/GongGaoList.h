#pragma once

#include "lumo/ui/common/layerScrollController/FrameBuiltLayerList.h"
#include "runtime/Value.h"

namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::displays::notice {

// The announcement window's list: today's announcements of the notice data manager, one card
// built per frame, stacked in list order.
class GongGaoList : public common::layerScrollController::FrameBuiltLayerList {
public:
    explicit GongGaoList(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.notice::GongGaoList"; }

    void dispose() override;

protected:
    void initialize() override;
    runtime::Ref<common::layerScrollController::LayerElementBase> buildElement(int32_t index) override;
    double bottomGap() const override;

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Value _items;
    double _nextY = 0;
};

}
