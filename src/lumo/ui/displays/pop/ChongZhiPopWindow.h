#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}
namespace lumo::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace lumo::ui::displays::pop {

// The recharge window: the player's VIP status with a button to the VIP privileges, over a
// list of the first-recharge rows and the recharge offers. While shown it is the VIP data
// manager's open recharge window, so first-recharge changes rebuild its list.
class ChongZhiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiPopWindow";

    ChongZhiPopWindow();
    std::string className() const override { return NAME; }

    // Rebuilds the offers and the status text.
    virtual void resetChongzhi();
    // Rewrites the status text (the data centre calls it on a VIP change, before it stores
    // the new figure).
    virtual void refreshData();
    void dispose() override;

    const runtime::Ref<components::VQButton>& vipButton() const { return btn_vip; }
    const runtime::Ref<engine::text::TextField>& statusText() const { return _descTxt; }
    const runtime::Ref<common::layerScrollController::LayerScrollContainer>& offers() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    void buildList();

    runtime::Ref<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    runtime::Ref<components::VQButton> btn_vip;
    runtime::Ref<engine::text::TextField> _descTxt;
    int32_t _poolid = 0;
};

}
