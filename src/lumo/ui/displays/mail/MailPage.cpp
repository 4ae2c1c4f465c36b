/*
 * Shows the mailbox as a tabbed list, filtering one held mail list by type for the chosen tab.
 * Once the page is built it takes the stored mailbox or, if there is none, requests one; both end
 * in setData(). From there, as on a change of tab, listData() picks the rows and updateList() puts
 * them in the list and schedules a return to the top. Changing tabs works on the held mails and
 * sends no request.
 */
#include "lumo/ui/displays/mail/MailPage.h"

#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/ui/common/Loading.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/mail/MailItemRender2.h"
#include "lumo/ui/data/support/Requests.h"
#include "runtime/Log.h"
#include "runtime/Bind.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::mail {

using common::Loading;
using components::layout::centredAs;
using components::layout::Ctx;
using components::layout::fillPage;
using components::layout::Kind;
using components::layout::r;
using components::layout::to;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace {

// The tabs in the tab bar's order and the mail types each keeps (none: every mail).
struct MailTab {
    const char* icon;
    int32_t types[2];
};
// A tab for a single type names it twice: with { 4, 0 } the last tab would also keep mails of type
// 0. A mail whose type no tab names, such as 7, shows only under the first.
const MailTab kMailTabs[] = {
    { "txt_total", { 0, 0 } },
    { "txt_fight", { 1, 2 } },
    { "txt_friend", { 3, 5 } },
    { "txt_system", { 4, 4 } },
};

// A zero in the first place switches the filter off. The tab { 3, 5 } keeps a mail of type 5 and
// drops one of type 4.
bool keeps(const MailTab& tab, int32_t type)
{
    return tab.types[0] == 0 || type == tab.types[0] || type == tab.types[1];
}

}

// The list starts at r(245) and its height gives up that same amount plus 45, which leaves 45 free
// below it.
const components::layout::Row<MailPage> MailPage::kLayout[] = {
    { .name = "tabBar", .kind = Kind::Custom, .y = r(130), .bind = to<&MailPage::_tabPanel>,
        .make = [](MailPage&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>(""); } },
    { .name = "list", .kind = Kind::Custom, .width = 480, .height = fillPage(r(245) + 45),
        .x = centredAs(480), .y = r(245), .bind = to<&MailPage::_list>,
        .make = [](MailPage&, const Ctx& c) -> DisplayRef {
            auto list = runtime::make<components::VQList>();
            auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
            // Justify stretches each row to the width of the list.
            layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
            layout->setGap(8 * c.u);
            layout->setPaddingTop(10);
            layout->setPaddingBottom(10);
            list->setLayout(layout);
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            list->setItemRendererType(toolkit::controls::ItemRendererType::of<MailItemRender2>());
            return list;
        } },
};

void MailPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_mail");
    loadAtlas();
    // Stays up until setData() takes it down, whether the mailbox was stored or has to be fetched.
    Loading::showLoading(10, "");
}

void MailPage::initUI()
{
    UIWindow::initUI();
    // Must be fetched before setData() runs below, because listData() hands the atlas to each row.
    _atlas = getAtlas("ui_mail");
    components::layout::build(*this, kLayout);
    if (_tabPanel) {
        auto tabs = runtime::Value::newArray();
        for (const MailTab& tab : kMailTabs) {
            auto item = runtime::Value::newObject();
            item.set("icon_name", runtime::Value(tab.icon));
            tabs.push(item);
        }
        // The handler is in place before the tabs are filled, so a change raised by filling them
        // is heard. No mailbox may be held by then; listData() answers that with an empty
        // collection.
        _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event*) { tabBar_changeHandler(); }));
        _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
    }
    if (auto held = stored(ClientDataType::MAIL_DATA))
        setData(ClientDataType::MAIL_DATA.name, runtime::Value(held));
    else
        data::support::send([](net::client::VQClient& client) { client.modMail()->requestQueryMails(); });
}

// A new mailbox refills the tab that is highlighted, so the rows always match it.
void MailPage::setData(const std::string&, const runtime::Value& data)
{
    // Taken down before the type check, so data of the wrong kind does not leave the loading
    // display up.
    Loading::hideLoading();
    auto mails = data.as<net::data::mail::MailList>();
    if (!mails) {
        runtime::trace("MailPage: a mailbox that is no mail list is ignored");
        return;
    }
    _mailList = mails;
    // A mailbox that arrives before the page is on stage with its atlas loaded is kept but not
    // shown, since the rows need the atlas.
    if (!inStage || !atlasLoadComplete())
        return;
    // No selection, a negative index, counts as the first tab.
    int32_t tab = _tabPanel ? _tabPanel->selectIndex() : 0;
    updateList(listData(tab < 0 ? 0 : tab));
}

// The limit bounds the mails looked at, not the rows produced: if 3 of the first MAX_ITEM mails
// fit the tab, it shows 3. A missing mailbox or a tab out of range gives an empty collection, not
// null.
runtime::Ref<toolkit::data::ListCollection> MailPage::listData(int32_t tab) const
{
    auto rows = runtime::Value::newArray();
    if (_mailList && tab >= 0 && tab < int32_t(std::size(kMailTabs))) {
        const auto& mails = _mailList->mails;
        size_t n = std::min(mails.size(), size_t(MAX_ITEM));
        for (size_t i = 0; i < n; ++i) {
            if (!mails[i] || !keeps(kMailTabs[tab], mails[i]->type))
                continue;
            auto row = runtime::Value::newObject();
            // The keys "mailItem" and "atlas" are the ones MailItemRender2::setData() reads, so
            // both sides must change together.
            row.set("mailItem", runtime::Value(mails[i]));
            row.set("atlas", runtime::Value(std::static_pointer_cast<runtime::Object>(_atlas)));
            rows.push(row);
        }
    }
    return runtime::make<toolkit::data::ListCollection>(rows);
}

void MailPage::tabBar_changeHandler()
{
    if (!_tabPanel)
        return;
    int32_t index = _tabPanel->selectIndex();
    // An index outside the table leaves the present rows standing.
    if (index < 0 || index >= int32_t(std::size(kMailTabs)))
        return;
    updateList(listData(index));
}

void MailPage::updateList(const runtime::Ref<toolkit::data::ListCollection>& collection)
{
    if (_list)
        _list->setDataProvider(collection);
    // One return to the top, a second after the latest fill: fills in a burst hold one timer
    // between them, not one each for the page's whole life.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    // Fills at 0 ms and 400 ms give a single return to the top, at about 1400 ms.
    _positionTimer = runtime::utils::setTimeout(this, &MailPage::callSetListPosition, 1000);
}

void MailPage::callSetListPosition()
{
    // The timer has fired, so its id is dropped; zero means that none is pending.
    _positionTimer = 0;
    if (!_list)
        return;
    // Passing through -1 makes the write of 0 a real change of value even when the list already
    // stands at 0.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void MailPage::dispose()
{
    // A timer left running would call back into a page that has been disposed.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    _positionTimer = 0;
    _mailList = nullptr;
    _atlas = nullptr;
    UIWindow::dispose();
}

}
