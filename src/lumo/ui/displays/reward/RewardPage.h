#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::reward {

class RewardPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.reward::RewardPage";
    std::string className() const override { return NAME; }
};

}
