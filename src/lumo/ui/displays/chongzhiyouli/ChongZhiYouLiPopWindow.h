#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chongzhiyouli {

// The rebate window "限时大奖": one list of the period, the cumulative tiers, the per-recharge
// tiers and the description, rebuilt after each claim at the same scroll position.
class ChongZhiYouLiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhiyouli::ChongZhiYouLiPopWindow";
    static constexpr const char* ATLAS = "ui_xianshidajiang";

    ChongZhiYouLiPopWindow();
    std::string className() const override { return NAME; }

    void updateListData();
    void faceLoadComplete();
    void closeWindow() override;
    int32_t poolId() const { return _poolid; }

    components::layout::Handle<components::VQList> _list;

protected:
    void initialize() override;
    void configUI() override;

private:
    static const components::layout::Row<ChongZhiYouLiPopWindow> kLayout[];

    int32_t _poolid = 0;
};

}
