#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::equip::jinglian {

class EquipJingLianWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip.jinglian::EquipJingLianWindow";
    std::string className() const override { return NAME; }
};

}
