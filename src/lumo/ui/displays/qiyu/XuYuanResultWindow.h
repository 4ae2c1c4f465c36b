#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu {

// What a prayer for souls gave.
class XuYuanResultWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanResultWindow";
    explicit XuYuanResultWindow(runtime::Value res)
        : _res(std::move(res))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
