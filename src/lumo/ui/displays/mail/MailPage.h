#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::mail {

class MailPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.mail::MailPage";
    std::string className() const override { return NAME; }
};

}
