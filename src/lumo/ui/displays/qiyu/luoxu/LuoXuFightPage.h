#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::qiyu::luoxu {

class LuoXuFightPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuFightPage";
    std::string className() const override { return NAME; }
};

}
