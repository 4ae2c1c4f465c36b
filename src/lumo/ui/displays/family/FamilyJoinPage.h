/*
 * Declares the join page: the handlers for the server's four answers, the search field with its
 * hint, and the list whose rows are the guilds on offer.
 */
#pragma once

#include <memory>

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

// Forward declarations suffice for the handles and the unique_ptr here; code that creates or
// destroys these objects needs their full headers.
class FamilyJoinCell;
class FamilyRowList;
class HintInput;

// Joining a guild "0507": the server's guilds (the own row left out) or those found by name,
// each opening its details, its leader's line-up and the application.
class FamilyJoinPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyJoinPage";
    // Serves twice: as the hint shown in the search field and as the value onSearch() takes to
    // mean that no name was typed.
    static constexpr const char* DEFAULT_TXT = "输入联盟名称";

    FamilyJoinPage();
    ~FamilyJoinPage() override;
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void onSearch();

    const components::layout::Handle<FamilyRowList>& searchResult() const { return _searchResult; }
    const components::layout::Handle<toolkit::controls::TextInput>& searchField() const { return _searchTf; }
    const components::layout::Handle<components::VQButton>& searchButton() const { return _searchBtn; }
    std::vector<runtime::Ref<FamilyJoinCell>> cells() const;

private:
    static const components::layout::Row<FamilyJoinPage> kLayout[];

    void onList(const runtime::Ref<net::data::banghui::BanghuiList>& list);
    void onSearchRes(const runtime::Ref<net::data::banghui::BanghuiList>& list);
    void onApplyRes(const runtime::Ref<net::data::banghui::BangApplyRes>& res);
    void onDetail(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail);
    // dropOwn is true for the full list, whose first entry is the player's own guild row, and
    // false for search results, which are shown whole.
    void addFamilyCell(const runtime::Ref<net::data::banghui::BanghuiList>& list, bool dropOwn);

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<toolkit::controls::TextInput> _searchTf;
    components::layout::Handle<components::VQButton> _searchBtn, _backBtn;
    components::layout::Handle<FamilyRowList> _searchResult;
    // Depends on _searchTf: made after the layout is built, and released first in dispose(). It
    // stays null if the layout gave no search field.
    std::unique_ptr<HintInput> _hint;
};

}
