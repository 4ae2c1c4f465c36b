#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace lumo::ui::displays::pop {

// What every VIP level grants: the player's VIP status over one page per level.
class VipContentPop : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::VipContentPop";
    // From this level on the status names no next level.
    static constexpr int32_t LAST_LEVEL_WITH_NEXT = 11;

    VipContentPop();
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Ref<engine::text::TextField>& statusText() const { return _desc; }
    const runtime::Ref<common::layerScrollController::LayerScrollContainer>& pages() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;

private:
    runtime::Ref<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    runtime::Ref<engine::text::TextField> _desc;
    runtime::Ref<engine::display::Image> _title;
    runtime::Ref<engine::display::Image> _infoBg;
};

}
