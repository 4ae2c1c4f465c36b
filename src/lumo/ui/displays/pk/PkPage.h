#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::pk {

class PkPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::PkPage";
    std::string className() const override { return NAME; }
};

}
