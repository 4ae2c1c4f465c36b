#pragma once

#include <string>

#include "lumo/net/client/UiHooks.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::team {

// The crew cultivation page (page code "0101"), as far as the network layer reaches it: the
// role module's ascend reply has an open page ask for the role bag again.
class DisciplePage : public runtime::Object, public net::client::UiHooks::RoleBagPage {
public:
    std::string className() const override { return "lumo.ui.displays.team::DisciplePage"; }

    // Has the crew data manager request the role bag again.
    void updateData() override {}
};

}
