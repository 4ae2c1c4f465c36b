#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::idea::fb {

class FBSubPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBSubPage";
    std::string className() const override { return NAME; }
};

}
