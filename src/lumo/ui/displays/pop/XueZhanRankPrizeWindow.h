#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::net::data::battle {
class BattlePaihangPrize;
}

namespace lumo::ui::displays::pop {

// Announces the player's rank in the last trial and its prize.
class XueZhanRankPrizeWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::XueZhanRankPrizeWindow";
    std::string className() const override { return NAME; }

    explicit XueZhanRankPrizeWindow(runtime::Ref<net::data::battle::BattlePaihangPrize> prize)
        : VQPopupWindow(true)
        , _prize(std::move(prize))
    {
    }
    const runtime::Ref<net::data::battle::BattlePaihangPrize>& prize() const { return _prize; }

private:
    runtime::Ref<net::data::battle::BattlePaihangPrize> _prize;
};

}
