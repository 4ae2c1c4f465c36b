#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::rendao {

class RenDaoShengJiPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoShengJiPage";
    std::string className() const override { return NAME; }
};

}
