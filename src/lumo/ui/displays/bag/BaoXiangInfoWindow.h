#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// What an opened box gave; the batch form lists ten boxes at once.
class BaoXiangInfoWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BaoXiangInfoWindow";
    BaoXiangInfoWindow(runtime::Value data, bool isTenTimes)
        : _data(std::move(data))
        , _isTenTimes(isTenTimes)
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    bool isTenTimes() const { return _isTenTimes; }

private:
    runtime::Value _data;
    bool _isTenTimes;
};

}
