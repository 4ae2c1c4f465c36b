/*
 * Asks the server which guild the player belongs to and builds one of two views from the answer.
 * initUI only sends the request; onOpen then picks between kChoice, for a player without a guild,
 * and kLayout, a background with a scrolling container around the home panel. Both ways first call
 * clearViews, so the two views never stand together. A confirmed change of notice is passed on to
 * the home panel without rebuilding the page.
 */
#include "lumo/ui/displays/family/FamilyPage.h"

#include "engine/display/Image.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyContent.h"
#include "lumo/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using components::layout::px;

}

// The guild view; the choice view lays itself out.
const components::layout::Row<FamilyPage> FamilyPage::kLayout[] = {
    { .name = "bg", .region = "family_bg", .width = fill, .height = fillPage(),
        .x = 0, .y = 30, .bind = to<&FamilyPage::_familybg> },
    { .name = "title", .region = "title_info_bg", .x = 0, .y = 40, .bind = to<&FamilyPage::_familyTileImg> },
    { .name = "container", .kind = Kind::Custom, .width = fill,
        .height = rest("title", nullptr, px(5)), .x = 0, .y = below("title"),
        .bind = to<&FamilyPage::_container>,
        .make = [](FamilyPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto container = runtime::make<toolkit::controls::ScrollContainer>();
            auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
            layout->setGap(5 * c.u);
            layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_LEFT);
            container->setLayout(layout);
            return container;
        } },
    { .name = "content", .kind = Kind::Custom, .parent = "container", .bind = to<&FamilyPage::_familyContent>,
        .make = [](FamilyPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return FamilyContent::create(page.pageAtlas(), page._info);
        } },
};

const components::layout::Row<FamilyPage> FamilyPage::kChoice[] = {
    { .name = "choice", .kind = Kind::Custom, .bind = to<&FamilyPage::_createOrJoinFamily>,
        .make = [](FamilyPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<FamilyCreateOrJoinContent>();
        } },
};

FamilyPage::FamilyPage() : GuildPage(-1, "ui2_family_first_page")
{
    on(ClientDataType::FAMILY_OPEN, &FamilyPage::onOpen);
    on(ClientDataType::FAMILY_CHANGE_NOTICE_RES, &FamilyPage::onNoticeRes);
}

void FamilyPage::initUI()
{
    // No table is built here, since the view to show is known only once the answer has come.
    UIWindow::initUI();
    ask(&net::client::handlers::BanghuiProcessor::requestOpenBanghui);
}

void FamilyPage::onOpen(const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& info)
{
    if (!info)
        return;
    // An id of 0 or below means the player has no guild and leads to the choice; 1 or more leads
    // to the guild's home panel.
    if (info->banghui_id < 1)
        createOrJoinFamily();
    else
        enterMyFamily(info);
}

void FamilyPage::onNoticeRes(const runtime::Ref<net::data::banghui::BangRes>& res)
{
    // A value of 1 is taken as success. Any other value, or an answer that comes while no home
    // panel is shown, is ignored without a message.
    if (!res || res->value != 1 || !_familyContent)
        return;
    hub()->addSystemNotice("修改公告成功");
    _familyContent->updateNotice();
}

// A second answer replaces the view: the one beneath would otherwise keep taking taps.
void FamilyPage::clearViews()
{
    components::layout::drop(_familyTileImg);
    components::layout::drop(_createOrJoinFamily);
    // The content is dropped before _container, which is its parent in kLayout.
    components::layout::drop(_familyContent);
    components::layout::drop(_familybg);
    components::layout::drop(_container);
}

void FamilyPage::createOrJoinFamily()
{
    clearViews();
    components::layout::build(*this, kChoice);
}

void FamilyPage::enterMyFamily(const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& info)
{
    clearViews();
    // Set before the build, because the maker of the content row reads _info. In the reverse order
    // the panel would be created from the previous answer, or from null the first time.
    _info = info;
    components::layout::build(*this, kLayout, { .atlas = pageAtlas() });
}

}
