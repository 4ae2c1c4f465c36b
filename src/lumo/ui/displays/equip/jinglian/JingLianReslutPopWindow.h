#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::equip::jinglian {

// The refine result; it shows the reply beside the equipment data manager's refine view.
class JingLianReslutPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip.jinglian::JingLianReslutPopWindow";
    explicit JingLianReslutPopWindow(runtime::Value res) : _res(std::move(res)) {}
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
