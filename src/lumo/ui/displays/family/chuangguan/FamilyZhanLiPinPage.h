#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family::chuangguan {

class FamilyZhanLiPinPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyZhanLiPinPage";
    std::string className() const override { return NAME; }
};

}
