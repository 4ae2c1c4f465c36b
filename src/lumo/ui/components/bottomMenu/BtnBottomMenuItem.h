#pragma once

#include "lumo/ui/components/VQButton.h"

namespace lumo::ui::components::bottomMenu {

// The bottom menu's button: the page code it opens and a size fixed by the stage.
class BtnBottomMenuItem : public VQButton {
public:
    static constexpr const char* NAME = "lumo.ui.components.bottomMenu::BtnBottomMenuItem";

    explicit BtnBottomMenuItem(std::string index) : _index(std::move(index)) {}
    std::string className() const override { return NAME; }

    const std::string& index() const { return _index; }
    double width() override;
    double height() override;

private:
    std::string _index;
};

}
