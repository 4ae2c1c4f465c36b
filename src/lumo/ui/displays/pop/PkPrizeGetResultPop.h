#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {

// The arena prize just claimed, with a button that claims it again.
class PkPrizeGetResultPop : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::PkPrizeGetResultPop";
    explicit PkPrizeGetResultPop(runtime::Value prize)
        : _prize(std::move(prize))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& prize() const { return _prize; }

private:
    runtime::Value _prize;
};

}
