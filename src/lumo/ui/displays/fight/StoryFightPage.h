#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::fight {

class StoryFightPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::StoryFightPage";
    std::string className() const override { return NAME; }
};

}
