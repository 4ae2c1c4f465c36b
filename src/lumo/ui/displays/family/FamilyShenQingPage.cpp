/*
 * Lists the guild's applicants under three buttons: sort by level, sort by arena rank, reject all.
 * The constructor subscribes to the applications record, initUI() builds the page and requests the
 * list, and onApplications() stores the answer and shows it by level. The sort buttons go through
 * show() again with the stored records, so sorting needs no new request. Decisions on single
 * applicants are made in the row renderer.
 */
#include "lumo/ui/displays/family/FamilyShenQingPage.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyShenQingRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// A sixth of the stage, the same step as the columns in the row renderer; change both together or
// the heads leave their columns.
double headWidth(const Ctx& c) { return c.W / 6; }

}

// Rows are placed against rows higher in the table: the buttons hang on "title", the heads and the
// line on "level", the list on "line". The heads begin 10 units below the button and are 45 high,
// so they end at 55 and the line at 60 clears them by 5.
const components::layout::Row<FamilyShenQingPage> FamilyShenQingPage::kLayout[] = {
    { .name = "title", .kind = Kind::Custom, .x = 0, .y = 150, .bind = to<&FamilyShenQingPage::_tabPanel>,
        .make = [](FamilyShenQingPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_familyshenqing");
        } },
    { .name = "level", .kind = Kind::Button, .region = "btn_skin_up", .down = "btn_skin_down", .icon = "txt_level_up",
        .downIcon = "txt_level_down", .x = wholeCentred, .y = alignTop("title", 120),
        .tap = &FamilyShenQingPage::onLevel, .bind = to<&FamilyShenQingPage::_levelBtn> },
    { .name = "jujue", .kind = Kind::Button, .region = "btn_skin_up", .down = "btn_skin_down", .icon = "txt_all_jujue_up",
        .downIcon = "txt_all_jujue_down", .x = leftOf("level", 30),
        .y = alignTop("level"), .tap = &FamilyShenQingPage::onJujue,
        .bind = to<&FamilyShenQingPage::_jujueBtn> },
    { .name = "jingji", .kind = Kind::Button, .region = "btn_skin_up", .down = "btn_skin_down", .icon = "txt_jingji_up",
        .downIcon = "txt_jingji_down", .x = rightOf("level", 30),
        .y = alignTop("level"), .tap = &FamilyShenQingPage::onJingji,
        .bind = to<&FamilyShenQingPage::_jingjiBtn> },
    { .name = "h1", .kind = Kind::Text, .text = "申请队伍", .size = FontSize::LITTLE_SMALL, .color = 0x43281C, .bold = true,
        .hAlign = "center", .width = headWidth, .height = 45, .x = 100, .y = below("level", 10) },
    { .name = "h2", .kind = Kind::Text, .text = "等级", .size = FontSize::LITTLE_SMALL, .color = 0x43281C, .bold = true,
        .hAlign = "center", .width = headWidth, .height = 45, .x = share(1, 6, 100), .y = below("level", 10) },
    { .name = "h3", .kind = Kind::Text, .text = "竞技排名", .size = FontSize::LITTLE_SMALL, .color = 0x43281C, .bold = true,
        .hAlign = "center", .width = headWidth, .height = 45, .x = share(2, 6, 100),
        .y = below("level", 10) },
    { .name = "line", .region = "hengxian", .x = wholeCentred,
        .y = below("level", 60) },
    { .name = "list", .kind = Kind::List, .width = fill,
        .height = rest("line", nullptr, 10), .x = 0,
        .y = below("line", 20), .bind = to<&FamilyShenQingPage::_memberList> },
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(50), .y = alignTop("title", 20),
        .tap = &FamilyShenQingPage::onBack, .bind = to<&FamilyShenQingPage::_backBtn> },
};

// Subscribing here, before initUI() sends the request, means the handler is in place when the
// answer comes.
FamilyShenQingPage::FamilyShenQingPage() : GuildPage(-1, "ui2_family_shenqing") { on(ClientDataType::FAMILY_SHENGQING, &FamilyShenQingPage::onApplications); }

void FamilyShenQingPage::initUI()
{
    buildOnAtlas(kLayout);
    // The renderer type is set before any data provider, so the first rows are already of the
    // right class.
    if (_memberList) {
        _memberList->setItemRendererType(toolkit::controls::ItemRendererType::of<FamilyShenQingRender>());
        _memberList->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        _memberList->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    }
    // Asked last, when the list handle is bound; show() does nothing without it.
    ask(&net::client::handlers::BanghuiProcessor::requestApplyList);
}

void FamilyShenQingPage::onApplications(const runtime::Ref<net::data::banghui::BanghuiMemberList>& list)
{
    // An empty answer leaves the earlier applicants on screen.
    if (!list)
        return;
    _memberlist = list->members;
    // Each new answer goes back to level order, whichever sort was chosen before.
    show("level");
}

void FamilyShenQingPage::show(const char* sortKey)
{
    if (_memberList && familyData())
        _memberList->setDataProvider(familyData()->getFamilyShenQingList(pageAtlas(), _memberlist, sortKey));
}

void FamilyShenQingPage::onJujue()
{
    // Without guild data the post counts as 0, so the player is refused. Only 1 and 2, the leader
    // and the deputy, get past the test.
    const int32_t post = familyData() ? familyData()->myRank : 0;
    if (post != 1 && post != 2) {
        systemNotice("你没有权限");
        return;
    }
    // The shown list is not touched here; it changes when the next applications record arrives.
    if (auto* guild = banghui())
        guild->requestRejectAll();
}

void FamilyShenQingPage::onJingji() { show("rank"); }
void FamilyShenQingPage::onLevel() { show("level"); }

}
