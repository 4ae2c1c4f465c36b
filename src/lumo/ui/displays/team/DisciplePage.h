#pragma once

#include <string>

#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::team {

// The crew cultivation page (page code "0101"); the role module's ascend reply has an open
// page ask for the role bag again.
class DisciplePage : public UIWindow, public net::client::UiHooks::RoleBagPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DisciplePage";
    std::string className() const override { return NAME; }

    // Has the crew data manager request the role bag again.
    void updateData() override {}
};

}
