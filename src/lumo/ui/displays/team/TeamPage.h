#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewCards.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// Page "02", the player's fighting crew: a head strip over a paged card list with a member card
// per line-up position, the title card and, while it is open, the substitute formation card.
// Strip item i and card page i stand for the same thing and follow each other.
class TeamPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::TeamPage";

    TeamPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;

    // Shows the page of that index (a line-up position, the title card or the formation card).
    virtual void selectRole(int32_t index);
    void list_scrollHandler(int32_t index);
    // Redraws the member cards in the view the crew data manager holds (after a card's switch).
    void updateTeamCell();
    void imgListFlatten();
    void showGuideView();
    void touchEventHandle(engine::events::TouchEvent& event);

    int32_t selectIndex() const { return _selectIndex; }
    int32_t poolid() const { return _poolid; }
    components::VQList* headList() const { return _headList.get(); }
    components::VQLayerPageList* listLayer() const { return _listLayer.get(); }
    components::VQButton* buzhenBtn() const { return _buzhenBtn.get(); }
    chenghao::ChengHaoCellRender* chenghaoCell() const { return _cards.titles(); }
    subTeam::SubTeamCellRender* subTeamCell() const { return _cards.subTeam(); }

protected:
    void initialize() override;
    void createFromCache() override;

private:
    struct Layout;
    void onTeamRes(const runtime::Ref<net::data::player::TeamRes>& data);
    void onTeamMember(const runtime::Value& data);
    // Member cards refilled in place or appended, then the title and formation cards last.
    void fillCards(bool fromCache);
    void fillStrip();
    CrewCards::Crew crew() const;

    int32_t _poolid = -1;
    int32_t _selectIndex = 0;
    runtime::Ref<net::data::player::TeamRes> _data;
    runtime::Ref<data::TeamDataManager> _dataHandle;
    runtime::Ref<engine::textures::TextureAtlas> _teamAtlas;
    components::layout::Handle<components::VQButton> _buzhenBtn;
    components::layout::Handle<components::VQList> _headList;
    components::layout::Handle<components::VQLayerPageList> _listLayer;
    CrewCards _cards;
};

}
