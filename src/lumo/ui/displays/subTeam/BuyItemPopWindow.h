#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::subTeam {

// Sells the activation items the player lacks: {poolid, itemData: the cash shop entry} and the
// number needed. The purchase it makes shows no buy result.
class BuyItemPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::BuyItemPopWindow";
    BuyItemPopWindow(runtime::Value data, int32_t need) : _data(std::move(data)), _need(need) {}
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Value& data() const { return _data; }
    int32_t need() const { return _need; }

private:
    runtime::Value _data;
    int32_t _need;
};

}
