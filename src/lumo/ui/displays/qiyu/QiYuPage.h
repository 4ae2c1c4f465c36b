#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::qiyu {

class QiYuPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::QiYuPage";
    std::string className() const override { return NAME; }

    // The activity cell on view.
    runtime::WeakRef<components::VQToolkitControl> curentPageView;
};

}
