#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// Too little gold for a player who never recharged: the first-recharge offer's row and a pay
// button that opens the recharge window.
class ChongZhiConfirmWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiConfirmWindow";

    ChongZhiConfirmWindow();
    std::string className() const override { return NAME; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& payButton() const { return _btnPay; }
    const Handle<components::VQButton>& exitButton() const { return _btnExit; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }
    const Handle<common::layerScrollController::LayerScrollContainer>& offers() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<ChongZhiConfirmWindow> kLayout[];

    Handle<engine::text::TextField> _desc;
    Handle<components::VQButton> _btnPay;
    Handle<components::VQButton> _btnExit;
    Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    int32_t _poolid = 0;
};

}
