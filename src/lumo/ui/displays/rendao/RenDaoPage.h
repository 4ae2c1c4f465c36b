#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::rendao {

class RenDaoPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoPage";
    std::string className() const override { return NAME; }
};

}
