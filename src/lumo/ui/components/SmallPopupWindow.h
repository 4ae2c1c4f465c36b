#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::components {

// The base of the small dialogs; like VQPopupWindow, but closing leaves the loading indicator.
class SmallPopupWindow : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::SmallPopupWindow";
    std::string className() const override { return NAME; }

    void initUI() override;
    virtual void closeWindow();
};

}
