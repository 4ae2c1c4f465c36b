#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::net::data::player {
class TeamData;
}

namespace lumo::ui::displays::pop {

// Another player's line-up. While it is open the line-up manager's member cards redraw it.
class ShowTeamPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ShowTeamPopWindow";
    explicit ShowTeamPopWindow(runtime::Ref<net::data::player::TeamData> team);
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void updateTeamCell() { ++_cellUpdates; }

    const runtime::Ref<net::data::player::TeamData>& team() const { return _team; }
    int32_t cellUpdateCount() const { return _cellUpdates; }

private:
    runtime::Ref<net::data::player::TeamData> _team;
    int32_t _cellUpdates = 0;
};

}
