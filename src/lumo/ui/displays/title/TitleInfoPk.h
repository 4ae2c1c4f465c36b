#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::title {

class TitleInfoPk : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoPk";
    std::string className() const override { return NAME; }
};

}
