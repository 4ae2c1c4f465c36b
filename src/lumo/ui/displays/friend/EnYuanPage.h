#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::friend_ {

class EnYuanPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::EnYuanPage";
    std::string className() const override { return NAME; }
};

}
