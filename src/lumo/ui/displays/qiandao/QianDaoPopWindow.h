#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::qiandao {

// The seven-day sign-in gift window (its rows come with the sign-in feature).
class QianDaoPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiandao::QianDaoPopWindow";
    std::string className() const override { return NAME; }
};

}
