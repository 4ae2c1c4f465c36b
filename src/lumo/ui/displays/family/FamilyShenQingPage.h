/*
 * Declares a guild page that keeps the last received applicants beside the list widget showing
 * them, so they can be sorted again locally. Records enter through onApplications() and reach the
 * widget through show().
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// The applications to join the guild "0508", by level or by arena rank; the leader and the
// deputy decide them one by one or reject them all.
class FamilyShenQingPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyShenQingPage";

    FamilyShenQingPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void onJujue();
    void onJingji();
    void onLevel();

    const components::layout::Handle<components::VQList>& memberList() const { return _memberList; }
    const components::layout::Handle<components::VQButton>& jujueButton() const { return _jujueBtn; }
    const components::layout::Handle<components::VQButton>& levelButton() const { return _levelBtn; }
    const components::layout::Handle<components::VQButton>& jingjiButton() const { return _jingjiBtn; }

private:
    static const components::layout::Row<FamilyShenQingPage> kLayout[];

    void onApplications(const runtime::Ref<net::data::banghui::BanghuiMemberList>& list);
    // Builds the widget's data from the stored records; the key is "level" or "rank". Does nothing
    // while the widget or the guild data is absent.
    void show(const char* sortKey);

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<components::VQButton> _jujueBtn, _levelBtn, _jingjiBtn, _backBtn;
    // The widget on screen. Its name differs from the record list below only in the case of one
    // letter.
    components::layout::Handle<components::VQList> _memberList;
    // The records of the last answer, kept as the source for each sort.
    net::data::RecordList<net::data::banghui::BanghuiMember> _memberlist;
};

}
