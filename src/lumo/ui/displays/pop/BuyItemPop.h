#pragma once

#include "lumo/ui/displays/pop/QuantityPop.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// Buys a shop item in a chosen quantity for gold (within what the gold pays for), or a VIP
// gift pack ("libao", always one), and sends the purchase itself.
class BuyItemPop : public QuantityPop {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::BuyItemPop";

    // `data` carries the shop's cash-item record as `itemData`.
    explicit BuyItemPop(runtime::Value data, std::string itemType = {});
    std::string className() const override { return NAME; }

    const Handle<engine::text::TextField>& priceCaption() const { return priceLabel; }
    const Handle<components::VQIconLabel>& totalLabel() const { return priceTxt; }

protected:
    std::string titleText() const override { return "购买道具"; }
    std::string descText() const override;
    bool hasQuantityButtons() const override { return _itemType != "libao"; }
    bool allows(int32_t count) const override;
    int32_t most() const override;
    void configExtra() override;
    void refreshExtra() override;
    void confirm() override;

private:
    const runtime::Value& itemData() const { return _data["itemData"]; }
    double price() const;
    double gold() const;

    static const components::layout::Row<BuyItemPop> kExtra[];

    Handle<engine::text::TextField> priceLabel;
    Handle<components::VQIconLabel> priceTxt;
    std::string _itemType;
};

}
