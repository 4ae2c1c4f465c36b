#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::chongzhu {

class ChongZhuPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::ChongZhuPage";
    std::string className() const override { return NAME; }
};

}
