#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::bottom {

class BottomView : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::BottomView";
    static constexpr double BAR_HEIGHT = 84;

    BottomView() : UIWindow(-1) {}
    std::string className() const override { return NAME; }

    double height() override;
    virtual void showGuideView() {}
};

}
