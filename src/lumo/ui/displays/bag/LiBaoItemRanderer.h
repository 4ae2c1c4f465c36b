#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// One item of a gift-pack list: its icon, its name and its amount below. The gift-pack window
// writes the name in the skin's brown; a window on a dark skin passes its light colour, which
// the amount then shares.
class LiBaoItemRanderer : public components::VQLayerElementRender {
public:
    static constexpr uint32_t SKIN_TEXT = 0x442E13;
    static constexpr uint32_t SKIN_AMOUNT = 0x5C3822;

    // `itemData` is read for `itemid` and `quantity`.
    LiBaoItemRanderer(runtime::Value itemData, int32_t poolId, uint32_t textColor = SKIN_TEXT);
    std::string className() const override { return "lumo.ui.displays.bag::LiBaoItemRanderer"; }
    const std::vector<std::string>& getLayerNames() override;

    // The name a row shows for an item; "" where the tables hold nothing for it.
    static std::string nameOf(int32_t itemid);

    engine::text::TextField* nameField() const { return _name.get(); }
    engine::text::TextField* amountField() const { return _amount.get(); }

protected:
    void initUI() override;

private:
    runtime::Value _itemData;
    int32_t _poolId;
    uint32_t _textcolor;
    runtime::Ref<engine::text::TextField> _name;
    runtime::Ref<engine::text::TextField> _amount;
};

}
