#pragma once

#include <string>

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::chongzhi {

// The card confirmation page: the card kind, its face value, serial and password.
class ChongZhiSurePage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiSurePage";

    ChongZhiSurePage(std::string type, int32_t amount) : UIWindow(-1), _type(std::move(type)), _amount(amount) {}
    std::string className() const override { return NAME; }

    const std::string& type() const { return _type; }
    int32_t amount() const { return _amount; }

private:
    std::string _type;
    int32_t _amount;
};

}
