#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// The first-recharge offer shown when gold is short and the player never recharged.
class ChongZhiConfirmWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiConfirmWindow";
    std::string className() const override { return NAME; }
};

}
