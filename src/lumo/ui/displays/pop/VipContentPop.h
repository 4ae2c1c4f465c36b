#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// A layered list that scrolls up and down only: the grades' pages, the recharge offers.
runtime::Ref<common::layerScrollController::LayerScrollContainer> verticalList();

// What every VIP level grants: the player's VIP status over one page per level.
class VipContentPop : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::VipContentPop";
    // From this level on the status names no next level.
    static constexpr int32_t LAST_LEVEL_WITH_NEXT = 11;

    VipContentPop();
    std::string className() const override { return NAME; }

    const components::layout::Handle<engine::text::TextField>& statusText() const { return _desc; }
    const components::layout::Handle<common::layerScrollController::LayerScrollContainer>& pages() const
    {
        return _layerScrollContainer;
    }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const components::layout::Row<VipContentPop> kLayout[];

    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    components::layout::Handle<engine::text::TextField> _desc;
    components::layout::Handle<engine::display::Image> _title;
    components::layout::Handle<engine::display::Image> _infoBg;
};

}
