#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewCards.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// "阵容信息": another player's crew, read-only: a head strip over paged cards (a member card
// per member, the title card and, while open, the substitute formation card). While it is
// open the member cards' view switch turns every member card of this pop-up.
class ShowTeamPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ShowTeamPopWindow";
    explicit ShowTeamPopWindow(runtime::Ref<net::data::player::TeamData> team);
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void headListEventHandle(engine::events::Event& event);
    void list_scrollHandler(int32_t index);
    // Flips the view of every member card once.
    void updateTeamCell();
    void imgFlatten();

    const runtime::Ref<net::data::player::TeamData>& team() const { return _data; }
    bool curTeamView() const { return _curTeamView; }
    components::VQList* headList() const { return _headList.get(); }
    // The dialog's frame picture, which the heads and cards are placed by (null before the build).
    const runtime::Ref<engine::display::Image>& frame() const { return _huaWen; }
    components::VQLayerPageList* listLayer() const { return _listLayer.get(); }
    chenghao::ChengHaoCellRender* chenghaoCell() const { return _cards.titles(); }
    subTeam::SubTeamCellRender* subTeamCell() const { return _cards.subTeam(); }

protected:
    void initialize() override;

private:
    static const components::layout::Row<ShowTeamPopWindow> kLayout[];

    int32_t _poolid = -1;
    bool _curTeamView = true;
    runtime::Ref<net::data::player::TeamData> _data;
    components::layout::Handle<components::VQLayerPageList> _listLayer;
    components::layout::Handle<components::VQToolkitControl> _layer;
    components::layout::Handle<components::VQList> _headList;
    team::CrewCards _cards;
    runtime::Ref<data::TeamDataManager> _dataHandle;
};

}
