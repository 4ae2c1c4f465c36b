#pragma once

#include <string>
#include <vector>

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

class FamilyBuZhenCell;

// The leader's member order "0514": the signed-up members in the server's order, swapped two
// at a time (pick a row, then press the swap button on another); confirm sends the order when
// it differs from the one last sent and goes back to the challenge page.
class FamilyBuZhenPage : public family::GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyBuZhenPage";
    static constexpr const char* ATLAS = "ui2_family_buzhen";

    FamilyBuZhenPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void onOk();
    void cellSelectHandler(FamilyBuZhenCell& row);
    void cellPosChangeHandle(FamilyBuZhenCell& row);
    bool isChange(const std::vector<std::string>& order) const;
    // The rows' members as "server:player", first to last.
    std::vector<std::string> order() const;

    const std::vector<runtime::Ref<FamilyBuZhenCell>>& cells() const { return _cells; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _okBtn; }

private:
    static const components::layout::Row<FamilyBuZhenPage> kLayout[];

    void onMembers(const runtime::Ref<net::data::banghui::BangWarMemberList>& list);

    int32_t _poolid = -1;
    runtime::Ref<net::data::banghui::BangWarMemberList> _data;
    std::vector<runtime::Ref<FamilyBuZhenCell>> _cells;
    FamilyBuZhenCell* _selectCell = nullptr;
    std::vector<std::string> _tmpGuiList;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<toolkit::controls::ScrollContainer> _memberList;
};

}
