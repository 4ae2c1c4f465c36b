#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// Shown when the connection is lost: returns to the login page and reconnects on its own
// while the game client allows it.
class DisconnectPop : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::DisconnectPop";
    std::string className() const override { return NAME; }

    void clickOk();
};

}
