#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::store {

class StorePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::StorePage";
    std::string className() const override { return NAME; }

    // Redraws the first-recharge offer.
    virtual void refreshFirstPay() { ++firstPayRefreshes; }

    int32_t firstPayRefreshes = 0;
};

}
