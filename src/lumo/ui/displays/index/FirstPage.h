#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::index {

class FirstPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.index::FirstPage";
    std::string className() const override { return NAME; }

    // Shows the secret-shop button exactly when the switch is 1.
    virtual void setLianyuedaoBtnVisible(int32_t value) { lianyuedaoBtnVisible = value == 1; }
    bool lianyuedaoBtnVisible = false;
};

}
