#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// Too little gold for a player who never recharged: the first-recharge offer's row and a pay
// button that opens the recharge window.
class ChongZhiConfirmWindow : public components::PromptWindow<components::VQPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiConfirmWindow";

    ChongZhiConfirmWindow();
    std::string className() const override { return NAME; }

    const Handle<common::layerScrollController::LayerScrollContainer>& offers() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<ChongZhiConfirmWindow> kLayout[];

    Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    int32_t _poolid = 0;
};

}
