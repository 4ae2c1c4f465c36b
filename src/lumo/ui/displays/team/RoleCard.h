#pragma once

#include "engine/display/Sprite.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// The recruited crew member's card, shown by the recruit celebration.
class RoleCard : public engine::display::Sprite {
public:
    explicit RoleCard(runtime::Value res) : _res(std::move(res)) {}
    std::string className() const override { return "lumo.ui.displays.team::RoleCard"; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
