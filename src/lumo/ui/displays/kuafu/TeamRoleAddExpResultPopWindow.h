#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::kuafu {

// What an experience card gave a crew member.
class TeamRoleAddExpResultPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::TeamRoleAddExpResultPopWindow";
    explicit TeamRoleAddExpResultPopWindow(runtime::Value res)
        : _res(std::move(res))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
