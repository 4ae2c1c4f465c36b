#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}
namespace lumo::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace lumo::ui::displays::pop {

// Too little gold for a player who never recharged: the first-recharge offer's row and a pay
// button that opens the recharge window.
class ChongZhiConfirmWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiConfirmWindow";

    ChongZhiConfirmWindow();
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Ref<components::VQButton>& payButton() const { return _btnPay; }
    const runtime::Ref<components::VQButton>& exitButton() const { return _btnExit; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _desc; }
    const runtime::Ref<common::layerScrollController::LayerScrollContainer>& offers() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    runtime::Ref<engine::text::TextField> _desc;
    runtime::Ref<components::VQButton> _btnPay;
    runtime::Ref<components::VQButton> _btnExit;
    runtime::Ref<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    int32_t _poolid = 0;
};

}
