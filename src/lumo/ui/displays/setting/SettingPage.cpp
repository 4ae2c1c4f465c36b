/*
 * Runs the settings window, which shows one of three views at a time: the settings list, the help
 * entries or the about text. A fixed frame with title and return button is built once in initUI,
 * and each view is then built into the shared _content handle after the previous one is dropped.
 * Taps on list rows arrive as type strings and are matched against an action table, which either
 * swaps the view, opens a popup, changes the page or calls the platform bridge. Returning from a
 * subview builds the list again.
 */
#include "lumo/ui/displays/setting/SettingPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModAccount.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "lumo/ui/displays/pop/CDKeyWindow.h"
#include "lumo/ui/displays/pop/InvitationCodeWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "lumo/ui/displays/setting/AboutPage.h"
#include "lumo/ui/displays/setting/HelpPage.h"
#include "lumo/ui/displays/setting/SettingItemRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"
#include "runtime/net/PercentEncoding.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toplevel/RequestConfig.h"

namespace lumo::ui::displays::setting {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;
using platforms::PlatformConstants;

namespace {

void popUp(const runtime::Ref<engine::display::DisplayObject>& window) { common::VQPopUpManager::addPopUp(window, true); }

// Identifiers go into the query as data: an open id, server id or user id holding "&", "#" or
// "=" must not add or change parameters of the address.
std::string queryValue(const std::string& value) { return runtime::net::percentEncode(value); }

}

// Maps a row's type to the method its tap runs. The music, sound and passive-skill types have no
// entry, because those rows act through their own switch.
const SettingPage::ItemAction SettingPage::ITEM_ACTIONS[] = {
    { SettingItemRender::TYPE_ABOUT, &SettingPage::showAboutPage },
    { SettingItemRender::TYPE_HELP, &SettingPage::showHelpPage },
    { SettingItemRender::TYPE_CHANGE_PASSWORD, &SettingPage::openPasswordPage },
    { SettingItemRender::TYPE_CD_KEY, &SettingPage::openCDKey },
    { SettingItemRender::TYPE_INVPRIZE_KEY, &SettingPage::openInvitation },
    { SettingItemRender::TYPE_SYSTEM_NOTICE, &SettingPage::openNotice },
    { SettingItemRender::TYPE_USER_CENTER, &SettingPage::openUserCenter },
    { SettingItemRender::TYPE_SWITCH_ACCOUNT, &SettingPage::openSwitchAccount },
    { SettingItemRender::TYPE_BBS, &SettingPage::openBBS },
    { SettingItemRender::TYPE_FEEDBACK, &SettingPage::openFeedback },
    { SettingItemRender::TYPE_BINDING_EMAIL, &SettingPage::openBindingEmail },
};

// The server address is joined with a leading slash here, so it is expected without one at its
// end.
std::string SettingPage::noticePageUrl() { return Constants::buildSettings().accountServer + "/gonggao/index.html"; }

SettingPage::SettingPage() : UIWindow(1) {}

void SettingPage::initialize()
{
    UIWindow::initialize();
    // Both atlases are named before loading starts; initUI fetches them later by the same names.
    addAtlas("ui_setting");
    addAtlas("ui_help");
    loadAtlas();
}

using namespace components::layout::vocabulary;

namespace {

bool weiXinShown(const Ctx&) { return PlatformConstants::platformFlag == PlatformConstants::PLATFORM_YD; }

// The account button and its picture are centred on the stage together.
double weiXinX(const Ctx& c)
{
    // The picture is laid out after the button, so its width is read from a separate image. With a
    // stage 640 wide, scale 1, a button of 200 and a picture of 150, x is (640 - (200 - 10 + 150))
    // / 2 = 150. The 10 is the overlap used in the picture's own row, and the two must stay equal.
    // A missing picture counts as 0 wide.
    auto skin = components::layout::image(c.owner<SettingPage>().getAtlas("ui_setting"), "weixin_skin");
    return (c.W - (c.it().width() - 10 * c.u + (skin ? skin->width() * c.u : 0))) / 2;
}

}

const components::layout::Row<SettingPage> SettingPage::kLayout[] = {
    { .name = "tabPanel", .kind = Kind::Custom, .y = r(130), .bind = to<&SettingPage::_tabPanel>,
        .make = [](SettingPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("");
            // The panel only displays the title and takes no touches.
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "return", .kind = Kind::Button, .atlas = "ui_help", .region = "btnReturn_default", .down = "btnReturn_down",
        .x = fromRight(60),
        .y = alignTop("tabPanel", 30), .tap = &SettingPage::ontouchBtnReturn,
        .bind = to<&SettingPage::_btnReturn> },
    { .name = "weixin", .kind = Kind::Button, .atlas = "ui_setting", .region = "weixin_up", .down = "weixin_down", .x = weiXinX,
        .y = r(245), .when = weiXinShown, .tap = &SettingPage::openWinXinHandler, .bind = to<&SettingPage::_weixinBtn> },
    { .name = "weixinSkin", .atlas = "ui_setting", .region = "weixin_skin",
        .x = rightOf("weixin", -10),
        .y = alignTop("weixin"), .when = weiXinShown },
    { .name = "weixinText", .kind = Kind::Text, .size = [](const Ctx&) { return double(fonts::FontSize::getFontSizeFromPC(7)); },
        .color = 0x442E13, .hAlign = "left", .vAlign = "top", .width = widthOf("weixinSkin"),
        .height = heightOf("weixinSkin"),
        .x = alignLeft("weixinSkin", 40),
        .y = alignTop("weixinSkin", 18), .when = weiXinShown, .touchable = true,
        .bind = to<&SettingPage::_weixinText> },
};

void SettingPage::initUI()
{
    UIWindow::initUI();
    // The view tables and the list rows read these two members, so they are set before anything is
    // built.
    _atlas = getAtlas("ui_setting");
    _subAtlas = getAtlas("ui_help");
    components::layout::build(*this, kLayout);
    // Present only on the channel where weiXinShown holds; elsewhere the handle stays empty.
    if (_weixinText)
        _weixinText->setText("获取游戏最新情报\n关注微信：" + weiXinAccount);
    // Comes last because showing a view uses the title panel and the return button from the table
    // just built.
    showSettingView();
}

void SettingPage::showTitle(const char* image, bool withReturn)
{
    runtime::Value title = runtime::Value::newObject();
    title.set("icon_name", runtime::Value(image));
    // The panel gets a fresh list with a single entry, so the new title replaces the former one
    // instead of being added to it.
    _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(runtime::Value::newArray({ title })));
    _btnReturn->setVisible(withReturn);
}

double SettingPage::contentHeight(double y) const { return Constants::MainBoardHeight() - y - 45 * Constants::uiScale(); }

// The three view tables bind the same handle, so only one view can be current, and the old one
// must be dropped before the next is built.
const components::layout::Row<SettingPage> SettingPage::kSettingView[] = {
    { .name = "list", .kind = Kind::Custom, .width = 483, .height = fillPage(r(360) + 45), .x = centredAs(483), .y = r(360),
        .bind = to<&SettingPage::_content>, .make = [](SettingPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<LayerScrollContainer>();
            // The list scrolls vertically only.
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

const components::layout::Row<SettingPage> SettingPage::kHelpView[] = {
    { .name = "help", .kind = Kind::Custom, .width = 483, .height = fillPage(r(360) + 45), .x = centredAs(483), .y = r(360),
        .bind = to<&SettingPage::_content>, .make = [](SettingPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<HelpPage>(page._subAtlas);
        } },
};

const components::layout::Row<SettingPage> SettingPage::kAboutView[] = {
    { .name = "about", .kind = Kind::Custom, .x = rw(80), .y = r(360), .bind = to<&SettingPage::_content>,
        .make = [](SettingPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<AboutPage>(page._subAtlas);
        } },
};

void SettingPage::showSettingView()
{
    // Every view change starts with the drop; building first would overwrite the handle while the
    // old view was still on the page.
    clearContent();
    showTitle("txt_setting", false);
    components::layout::build(*this, kSettingView);
    // The handle holds a general display object, so the list type has to be recovered before rows
    // can be added.
    auto list = std::dynamic_pointer_cast<LayerScrollContainer>(_content.ref());
    if (!list)
        return;
    const double u = Constants::uiScale();
    // Read on every visit, so switches that arrived with the login reply show up the next time the
    // list is built.
    auto types = SettingItemRender::GetTypes();
    for (size_t i = 0; i < types.size(); ++i) {
        auto item = common::layerScrollController::LayerElementBase::create<SettingItemRender>(types[i], _atlas);
        // Rows share one height, so the index gives the position: at scale 1 with rows 80 high,
        // the fourth row (i = 3) sits at 3 * (80 + 5) = 255.
        item->setY(double(i) * (item->renderHeight() + 5 * u));
        item->touchFun = runtime::bind(this, &SettingPage::onTouchItem);
        list->addElement(item);
    }
    // Backgrounds carry the row tap and the button layer carries the switches, so these two layers
    // keep their touches. This follows the loop because the layers are filled by the added rows.
    list->unTouchableAllLayerExcept({ SettingItemRender::LAYER_BTN, SettingItemRender::LAYER_BG });
    // Switch faces change visibility while the list is open, so their layer is left out of the
    // flattening.
    list->flattenAllLayersExcept({ SettingItemRender::LAYER_BTN });
}

void SettingPage::showHelpPage()
{
    clearContent();
    showTitle("txt_help", true);
    components::layout::build(*this, kHelpView);
}

void SettingPage::showAboutPage()
{
    clearContent();
    showTitle("txt_about", true);
    components::layout::build(*this, kAboutView);
}

// A tap on the help row gets here from inside that row's touchFun, dropping the list the row
// belongs to; the row holds a reference to itself for the length of that call.
void SettingPage::clearContent() { components::layout::drop(_content); }

// The first match wins and a type without an entry is ignored, so a tap on the background of the
// music row, type "typeBgm", does nothing.
void SettingPage::onTouchItem(const std::string& type)
{
    for (const ItemAction& row : ITEM_ACTIONS) {
        if (type == row.type) {
            (this->*row.action)();
            return;
        }
    }
}

// The list is made anew, not restored, so its switches show the settings as they are now and
// scrolling starts over.
void SettingPage::ontouchBtnReturn() { showSettingView(); }

void SettingPage::openWinXinHandler() { Constants::openWeiXin(); }

void SettingPage::openPasswordPage() { hub()->ui()->swapPage("0001"); }

void SettingPage::openCDKey() { popUp(runtime::make<pop::CDKeyWindow>()); }

void SettingPage::openInvitation() { popUp(runtime::make<pop::InvitationCodeWindow>()); }

void SettingPage::openNotice()
{
    // One channel shows its notices as a web page, the others use the game's own notice window.
    if (PlatformConstants::platformFlag == PlatformConstants::PLATFORM_RQ)
        popUp(runtime::make<pop::URLPopWindow>(noticePageUrl(), "公 告", true));
    else
        popUp(runtime::make<notice::GongGaoPopWindow>("公 告"));
}

void SettingPage::openUserCenter()
{
    // Registered before the platform screen opens, so that a logout made there already finds its
    // handler.
    giveLogoutCallback();
    platforms::PlatformConfig::platform()->userCenter();
}

void SettingPage::openSwitchAccount()
{
    giveLogoutCallback();
    platforms::PlatformConfig::platform()->switchAccount();
}

void SettingPage::openBBS() { platforms::PlatformConfig::platform()->bbs(); }

void SettingPage::openFeedback()
{
    // The script name is appended without a separator, so the base address has to end in a slash.
    // Encoding keeps each value whole: a server id of "a&b" is sent as "a%26b" and does not start
    // a new parameter.
    std::string url = Constants::Config_BaseURL() + "faqin.php?_session=" + queryValue(game::GlobalVars::openId)
        + "&server_id=" + queryValue(game::GlobalVars::serverId);
    popUp(runtime::make<pop::URLPopWindow>(url, "意见反馈", false));
}

void SettingPage::openBindingEmail()
{
    const runtime::Value& domain = RequestConfig::responseData["snsYDDomain"];
    // A missing or non-string entry ends here with a log line and no popup, since no address can
    // be formed. When present, the domain needs its trailing slash, because the path is appended
    // directly.
    if (!domain.isString()) {
        runtime::trace("SettingPage: the entrance configuration names no account service for the e-mail binding");
        return;
    }
    std::string url = domain.asString() + "account/applyBindEmail.php?username=" + queryValue(game::GlobalVars::userId);
    popUp(runtime::make<pop::URLPopWindow>(url, "绑定邮箱", false));
}

// The store may report the logout after the player has left this page: the callback lives as
// long as the account listener, which does the same teardown.
void SettingPage::giveLogoutCallback()
{
    // The callback captures the account object and nothing of this page, so it does not matter
    // whether the page still exists when it runs.
    auto& account = game::GameClient::inst().modAccount_;
    platforms::PlatformConfig::platform()->setLogoutCallback(
        runtime::bind(account.get(), [raw = account.get()](const runtime::ValueArray&) { raw->logoutCallback(); }));
}

void SettingPage::logoutCallback() { game::GameClient::inst().modAccount_->logoutCallback(); }

void SettingPage::dispose()
{
    // The views and rows received their own references to the atlases; only the page's two are
    // released here, ahead of the base window's teardown.
    _atlas = nullptr;
    _subAtlas = nullptr;
    UIWindow::dispose();
}

}
