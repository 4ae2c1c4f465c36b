/*
 * Declares a popup that holds one battle prize and shows its rank, gold and silver. The prize is
 * set at construction, configUI turns it into text, and the accessors give out the prize and the
 * controls that the layout has bound.
 */
#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::pop {

// Announces the player's rank in the last trial and its prize; it leaves only by the claim.
class XueZhanRankPrizeWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::XueZhanRankPrizeWindow";
    std::string className() const override { return NAME; }

    // A null prize is accepted: configUI then shows rank 0 and zero amounts.
    explicit XueZhanRankPrizeWindow(runtime::Ref<net::data::battle::BattlePaihangPrize> prize);
    const runtime::Ref<net::data::battle::BattlePaihangPrize>& prize() const { return _prize; }

    static std::string rankText(int32_t rank);
    // This handle and the two field handles are filled when configUI builds the layout, so they
    // have nothing to give before that.
    const components::layout::Handle<components::VQButton>& claimButton() const { return _claimBtn; }
    const components::layout::Handle<engine::text::TextField>& goldField() const { return _goldField; }
    const components::layout::Handle<engine::text::TextField>& silverField() const { return _silverField; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<XueZhanRankPrizeWindow> kLayout[];

    void lingQuHandler();

    runtime::Ref<net::data::battle::BattlePaihangPrize> _prize;
    components::layout::Handle<components::VQButton> _claimBtn;
    components::layout::Handle<engine::text::TextField> _goldField;
    components::layout::Handle<engine::text::TextField> _silverField;
};

}
