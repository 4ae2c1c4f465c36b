#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family::chuangguan {

class FamilyChuangGuanPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyChuangGuanPage";
    std::string className() const override { return NAME; }
};

}
