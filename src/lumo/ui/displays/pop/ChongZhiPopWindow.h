#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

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

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& vipButton() const { return btn_vip; }
    const Handle<engine::text::TextField>& statusText() const { return _descTxt; }
    const Handle<common::layerScrollController::LayerScrollContainer>& offers() const { return _layerScrollContainer; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onVip();

private:
    static const components::layout::Row<ChongZhiPopWindow> kLayout[];
    static const components::layout::Row<ChongZhiPopWindow> kOffers[];

    void buildList();

    Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    Handle<components::VQButton> btn_vip;
    Handle<engine::text::TextField> _descTxt;
    int32_t _poolid = 0;
};

}
