/*
 * Asks the server for the guild's members and lists them as rows under a fixed line of column
 * heads, with the player's own row moved to the top. The constructor subscribes to two kinds of
 * data, initUI builds the page from kLayout and then sends the request, and onMembers fills the
 * list when the answer comes. A later change of post does not rebuild the list: updateMemberRank
 * looks for the matching row and updates it in place.
 */
#include "lumo/ui/displays/family/FamilyMemberPage.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyMemberCell.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Header columns: base = (SW − 200u) / 5, wide = base + 40u, narrow = base − 20u.
double wideColumn(const Ctx& c) { return memberColumn(c) + 40 * c.u; }
// With u = 1 and a base column of 176, wide is 216 and narrow is 156. The heads then chain from
// the left: h1 at 100, h2 at 316, h3 at 492 after its gap of 20, h4 at 648. Changing one width
// moves each head chained after it.
double narrowColumn(const Ctx& c) { return memberColumn(c) - 20 * c.u; }

}

const components::layout::Row<FamilyMemberPage> FamilyMemberPage::kLayout[] = {
    { .name = "title", .kind = Kind::Custom, .x = 0, .y = 150, .bind = to<&FamilyMemberPage::_tabPanel>,
        .make = [](FamilyMemberPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_familymember");
        } },
    { .name = "h1", .kind = Kind::Text, .text = "成员", .size = FontSize::NORMAL, .color = 0x43281C, .bold = true, .hAlign = "left",
        .width = wideColumn, .height = 45, .x = 100, .y = alignTop("title", 120) },
    { .name = "h2", .kind = Kind::Text, .text = "职务", .size = FontSize::NORMAL, .color = 0x43281C, .bold = true, .hAlign = "center",
        .width = narrowColumn, .height = 45, .x = rightOf("h1"), .y = alignTop("title", 120) },
    { .name = "h3", .kind = Kind::Text, .text = "级别", .size = FontSize::NORMAL, .color = 0x43281C, .bold = true, .hAlign = "center",
        .width = narrowColumn, .height = 45, .x = rightOf("h2", 20), .y = alignTop("title", 120) },
    { .name = "h4", .kind = Kind::Text, .text = "竞技排名", .size = FontSize::NORMAL, .color = 0x43281C, .bold = true,
        .hAlign = "center", .width = wideColumn, .height = 45, .x = rightOf("h3"),
        .y = alignTop("title", 120) },
    // Over the contribution column itself: at the place of the rows' plan its box began inside
    // the arena rank's, and the two heads' words met.
    { .name = "h5", .kind = Kind::Text, .text = "贡献", .size = FontSize::NORMAL, .color = 0x43281C, .bold = true, .hAlign = "center",
        .width = memberColumn, .height = 45, .x = memberColumnX<4>,
        .y = alignTop("title", 120) },
    { .name = "line", .region = "line", .x = wholeCentred, .y = alignTop("title", 165) },
    guildList<&FamilyMemberPage::_memberList>(restFromTop("title", nullptr, 230), below("line", 5)),
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(50), .y = alignTop("title", 20),
        .tap = &FamilyMemberPage::onBack, .bind = to<&FamilyMemberPage::_backBtn> },
};

FamilyMemberPage::FamilyMemberPage() : GuildPage(-1, "ui2_family_member")
{
    // Both handlers are registered before initUI sends the request, so the answer finds them in
    // place.
    on(ClientDataType::FAMILY_MEMBER, &FamilyMemberPage::onMembers);
    on(ClientDataType::FAMILY_MEMBER_RES, &FamilyMemberPage::updateMemberRank);
}

void FamilyMemberPage::initUI()
{
    // The list must be built before the request goes out, because onMembers drops an answer that
    // finds no _memberList.
    buildOnAtlas(kLayout);
    ask(&net::client::handlers::BanghuiProcessor::requestBanghuiMembers);
}

void FamilyMemberPage::onMembers(const runtime::Ref<net::data::banghui::BanghuiMemberList>& list)
{
    if (!list || !_memberList)
        return;
    // A copy, so the reordering below leaves the received list in the server's order.
    auto members = list->members;
    const int32_t own = center() ? center()->playerId : 0;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i] && members[i]->player_id == own) {
            // Holds the entry while it is out of the vector. With ids 5, 8, 3 and own = 3 the
            // match is at i = 2: erase leaves 5, 8 and insert gives 3, 5, 8. The other members
            // keep their order, and the size is the same again, so the loop can go on without
            // skipping an entry.
            auto mine = members[i];
            members.erase(members.begin() + std::ptrdiff_t(i));
            members.insert(members.begin(), mine);
        }
    }
    auto atlas = pageAtlas();
    _memberList->setRowsOf(members, [&](const auto& member) { return FamilyMemberCell::create(atlas, member); });
}

void FamilyMemberPage::updateMemberRank(const runtime::Ref<net::data::banghui::ChangeRankRes>& res)
{
    if (!res)
        return;
    for (const auto& cell : cells()) {
        const auto& member = cell->cellData();
        // Player id and server id must both agree. The search ends at the first such row, and a
        // result for a member who is not listed changes nothing.
        if (member->player_id == res->player_id && member->server_id == res->server_id) {
            cell->updateRank(*res);
            return;
        }
    }
}

std::vector<runtime::Ref<FamilyMemberCell>> FamilyMemberPage::cells() const
{
    return _memberList ? _memberList->rowsOf<FamilyMemberCell>() : std::vector<runtime::Ref<FamilyMemberCell>> {};
}

}
