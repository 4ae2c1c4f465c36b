#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// The recharge window listing the recharge offers.
class ChongZhiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiPopWindow";
    std::string className() const override { return NAME; }

    // Redraws the offers after a VIP change.
    virtual void refreshData() { ++refreshes; }

    // Rebuilds the offers after a first-recharge change.
    virtual void resetChongzhi() { refreshData(); }

    int32_t refreshes = 0;
};

}
