#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu {

// What a finished coaching task gave.
class ZhiDianResultWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhiDianResultWindow";
    explicit ZhiDianResultWindow(runtime::Value res)
        : _res(std::move(res))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
