#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::store {

// What a cash shop purchase bought; the type "libao" words it for a VIP gift pack.
class CashShopBuyResult : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::CashShopBuyResult";
    CashShopBuyResult(runtime::Value res, std::string type = {})
        : _res(std::move(res))
        , _type(std::move(type))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    const std::string& type() const { return _type; }

private:
    runtime::Value _res;
    std::string _type;
};

}
