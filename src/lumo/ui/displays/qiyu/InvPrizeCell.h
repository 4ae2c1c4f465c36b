#pragma once

#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/GiftsCell2.h"
#include "lumo/ui/displays/qiyu/TierClaimCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's invitation cell: the player's own invitation code and the reward tiers for the
// players who entered it.
class InvPrizeCell : public TierClaimCell<net::data::huodong::InvPrizeQueryRes, GiftsCell2> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::InvPrizeCell";
    static constexpr const char* ATLAS = "ui2_invprize_page";

    InvPrizeCell();
    std::string className() const override { return NAME; }

    const components::layout::Handle<engine::text::TextField>& codeLine() const { return _consumeAmountTf; }

protected:
    void initUI() override;
    void updateView() override;

private:
    static const components::layout::Row<InvPrizeCell> kLayout[];
};

}
