#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family::chuangguan {

class FamilyBuZhenPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyBuZhenPage";
    std::string className() const override { return NAME; }
};

}
