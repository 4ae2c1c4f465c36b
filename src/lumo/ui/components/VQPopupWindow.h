#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::components {

// The base of the game's dialogs. Closing takes the window off the pop-up layer and shows the
// next parked dialog.
class VQPopupWindow : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQPopupWindow";
    std::string className() const override { return NAME; }

    void initUI() override;
    virtual void closeWindow();
};

}
