#pragma once

#include <string>

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::chongzhi {

// The prepaid card page: a card channel code (or "ZHIFUBAO") and the offer's price.
class ChongZhiKaPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiKaPage";

    ChongZhiKaPage(std::string cardType, int32_t amount) : UIWindow(-1), _cardType(std::move(cardType)), _amount(amount) {}
    std::string className() const override { return NAME; }

    const std::string& cardType() const { return _cardType; }
    int32_t amount() const { return _amount; }

private:
    std::string _cardType;
    int32_t _amount;
};

}
