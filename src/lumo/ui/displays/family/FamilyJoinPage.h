#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family {

class FamilyJoinPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyJoinPage";
    std::string className() const override { return NAME; }
};

}
