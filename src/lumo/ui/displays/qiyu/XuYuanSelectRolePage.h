#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::qiyu {

class XuYuanSelectRolePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanSelectRolePage";
    std::string className() const override { return NAME; }
};

}
