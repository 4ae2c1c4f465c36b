#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::chongzhi {

// The page that exchanges coins for gold: opened with the offer's price and bonus gold.
class ChongZhiPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiPage";

    ChongZhiPage(int32_t value, int32_t zengsong) : UIWindow(-1), _value(value), _zengsong(zengsong) {}
    std::string className() const override { return NAME; }

    int32_t value() const { return _value; }
    int32_t zengsong() const { return _zengsong; }

private:
    int32_t _value;
    int32_t _zengsong;
};

}
