#pragma once

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

class FamilyMemberCell;
class FamilyRowList;

// The guild's members "0510", the player's own row first; a tapped row opens what the player's
// post allows towards that member. A change of post updates its row when the server confirms.
class FamilyMemberPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyMemberPage";

    FamilyMemberPage();
    std::string className() const override { return NAME; }

    void initUI() override;

    const components::layout::Handle<FamilyRowList>& memberList() const { return _memberList; }
    std::vector<runtime::Ref<FamilyMemberCell>> cells() const;

private:
    static const components::layout::Row<FamilyMemberPage> kLayout[];

    void onMembers(const runtime::Ref<net::data::banghui::BanghuiMemberList>& list);
    void updateMemberRank(const runtime::Ref<net::data::banghui::ChangeRankRes>& res);

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<FamilyRowList> _memberList;
    components::layout::Handle<components::VQButton> _backBtn;
};

}
