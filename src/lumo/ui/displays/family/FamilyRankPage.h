/*
 * Declares the ranking page, which keeps the player's own guild apart from the scrolling list. One
 * answer feeds both: onList fills the own line through showMyFamilyInfo and then sets the rows of
 * _familyList. The own line takes its height on the page from familyLevelY, so it can be built
 * only after the main table.
 */
#pragma once

#include <string>
#include <vector>

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

class FamilyRankRender;
class FamilyRowList;

// The server's guild ranking "0509" in the server's order, the player's own guild above it;
// a tapped row opens the guild's card or its leader's line-up.
class FamilyRankPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyRankPage";
    static constexpr const char* ATLAS = "ui2_family_rank";

    FamilyRankPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    double familyLevelY() const;

    // Rank, name, leader, level and members of the own-guild line.
    std::vector<std::string> ownLine() const;
    // The rows now in the list; empty while the list has not been built.
    std::vector<runtime::Ref<FamilyRankRender>> cells() const;
    const components::layout::Handle<FamilyRowList>& familyList() const { return _familyList; }
    const components::layout::Handle<engine::display::Image>& infoBg() const { return _infoBg; }
    const components::layout::Handle<components::VQButton>& backButton() const { return _backBtn; }

private:
    static const components::layout::Row<FamilyRankPage> kLayout[];
    static const components::layout::Row<FamilyRankPage> kOwnLine[];

    void onList(const runtime::Ref<net::data::banghui::BanghuiList>& list);
    void onDetail(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail);
    void showMyFamilyInfo(const std::vector<std::string>& texts);

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<FamilyRowList> _familyList;
    components::layout::Handle<components::VQButton> _backBtn;
    components::layout::Handle<engine::display::Image> _infoBg, _familyLevelBg;
    // Empty until the first answer, then five entries in the order that ownLine returns. An entry
    // may be null, so check each before use.
    std::vector<components::layout::Handle<engine::text::TextField>> _ownLine;
};

}
