#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pk {

// The arena energy purchase: bought today and the day's limit.
class HuiFuYiZhiWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::HuiFuYiZhiWindow";
    explicit HuiFuYiZhiWindow(runtime::Value res)
        : _res(std::move(res))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }

private:
    runtime::Value _res;
};

}
