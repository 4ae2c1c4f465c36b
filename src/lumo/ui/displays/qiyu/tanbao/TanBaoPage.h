#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::qiyu::tanbao {

class TanBaoPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoPage";
    std::string className() const override { return NAME; }
};

}
