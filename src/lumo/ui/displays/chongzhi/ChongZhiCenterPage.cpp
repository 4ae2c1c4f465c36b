/*
 * Shows the payment centre: the account, the gold balance and a scrolling grid of payment
 * channels. initUI builds the fixed elements first, then an icon and caption per open channel, and
 * records icon and channel at the same index in two lists. A touch on an icon is matched through
 * these lists and passed to choose, which goes by the channel's road to the platform's payment, a
 * web page or the card page. Those ways need an order held by the VIP data, apart from Alipay on
 * platform flags -1 and 0. Closing runs through dispose, which does its work once.
 */
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Bind.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "lumo/ui/displays/chongzhi/PayChannels.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/net/URLVariables.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/display/Scale3Image.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::chongzhi {

using namespace components::layout;
using lumo::common::Constants;
using lumo::ui::common::Loading;
using lumo::ui::fonts::FontSize;

namespace {

using CentrePage = ChongZhiCenterPage;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

// A function rather than a number, so the size is asked for when the page is built and not when
// the static table is set up.
double centreTextSize(const Ctx&) { return FontSize::getFontSizeFromPC(5); }

void centreNotice(const std::string& text)
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(text);
}

// The channel panel is 750 units high where the stage has room below the refresh button, else
// it ends 20 units above the stage's foot, as far in as its sides; the scroll stays inside it.
double panelHeight(const Ctx& c)
{
    const double top = c["refresh"].y() + c["refresh"].height() + 10 * c.u;
    // With u = 1 and top = 370, a stage 1280 high has 890 left and the panel takes 750; a stage
    // 1000 high gives 610. The outer max turns a negative rest into 0.
    return std::max(0.0, std::min(750 * c.u, c.H - top - 20 * c.u));
}

// Rows hang on one another by name: bg2_2 carries the account texts, refresh sits below it, and
// bg2_0 below that with the tip and the scroll inside. panelHeight reads the refresh button's
// place, so that row has to stay ahead of bg2_0. The bound members are what initUI and the channel
// grid use later.
const Row<CentrePage> kCentreLayout[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fill,
        .x = px(0), .y = px(0) },
    { .name = "bg_top", .region = "bg_top", .width = fill, .x = px(0), .y = px(0) },
    { .name = "titleImage", .region = "zhifuzhongxin]", .x = centred,
        .y = centredIn("bg_top") },
    { .name = "fanHuiBtn", .kind = Kind::Button, .region = "back_upSkin", .down = "back_downSkin", .x = px(0),
        .y = centredIn("bg_top"), .tap = &CentrePage::fanHuiHandler,
        .bind = to<&CentrePage::fanHuiBtn> },
    { .name = "bg2_2", .region = "bg2_2", .width = fillWidth(40), .x = centred,
        .y = heightOf("bg_top", 30), .bind = to<&CentrePage::bg2_2> },
    { .name = "accountLabel", .kind = Kind::Text, .text = "当前帐户：", .size = centreTextSize, .hAlign = "left", .vAlign = "top",
        .width = 120, .height = 40, .x = alignLeft("bg2_2", px(30)),
        .y = alignTop("bg2_2", 10) },
    { .name = "accountTxt", .kind = Kind::Text, .size = centreTextSize, .hAlign = "left", .vAlign = "top", .width = 200,
        .height = 40, .x = rightOf("accountLabel"),
        .y = alignTop("accountLabel"), .bind = to<&CentrePage::accountTxt> },
    { .name = "remainingLbl", .kind = Kind::Text, .text = "帐户余额：", .size = centreTextSize, .hAlign = "left",
        .vAlign = "top", .width = 120, .height = 40, .x = alignLeft("accountLabel"),
        .y = below("accountLabel") },
    { .name = "remainingTxt", .kind = Kind::Text, .size = centreTextSize, .color = 0xFF0000, .hAlign = "left", .vAlign = "top",
        .width = 60, .height = 40, .x = rightOf("remainingLbl"),
        .y = alignTop("remainingLbl"), .bind = to<&CentrePage::remainingTxt> },
    { .name = "remainingLbl2", .kind = Kind::Text, .text = "个元宝", .size = centreTextSize, .hAlign = "left", .vAlign = "top",
        .width = 120, .height = 40, .x = rightOf("remainingTxt"),
        .y = alignTop("remainingLbl") },
    { .name = "refresh", .kind = Kind::Button, .region = "refresh_upSkin", .down = "refresh_downSkin", .x = centred,
        .y = below("bg2_2", 10), .tap = &CentrePage::refreshHandler,
        .bind = to<&CentrePage::refreshBtn> },
    { .name = "bg2_0", .kind = Kind::Custom, .width = fillWidth(40), .height = panelHeight, .x = centred,
        .y = below("refresh", 10), .bind = to<&CentrePage::bg2_0>,
        .make = [](CentrePage& page, const Ctx&) -> DisplayRef {
            // The cut picture is used for its textures alone; the element on the page is a new one
            // at the stage's UI scale.
            auto cut = lumo::common::VQUtil::getScale3Image("bg2_0", runtime::Value(page.getAtlas(CentrePage::ATLAS)), 20, 100, "vertical");
            return runtime::make<toolkit::display::Scale3Image>(cut->textures(), Constants::uiScale());
        } },
    { .name = "tip", .kind = Kind::Text, .text = "请选择支付方式", .size = centreTextSize, .hAlign = "left", .vAlign = "top",
        .width = 180, .height = 40, .x = alignLeft("accountLabel"),
        .y = alignTop("bg2_0", 20) },
    { .name = "scroll", .kind = Kind::Custom, .width = widthOf("bg2_0"),
        .height = heightOf("bg2_0", -70), .x = alignLeft("bg2_0"),
        .y = alignTop("bg2_0", 70), .bind = to<&CentrePage::scroll>,
        .make = [](CentrePage&, const Ctx&) -> DisplayRef {
            auto container = runtime::make<toolkit::controls::ScrollContainer>();
            // The grid is four icons wide and grows downwards, so the container scrolls in that
            // direction alone.
            container->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            container->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
            return container;
        } },
};

// The channels the server opens, four to a line in the scroll, each captioned under its icon.
std::span<const PayChannel> openChannels()
{
    // Without settings the test is false and the list is that of a closed switch. The rows below
    // call this again for each index, so it has to yield the same list for as long as the grid is
    // being built.
    auto& setting = game::GlobalVars::setting;
    return centreChannels(setting && setting->openOtherCard);
}

// The grid's columns are counted from the account panel's left on the page; the icons stand in
// the scroll, which lies over the channel panel, so the scroll's own left is taken off (counted
// twice, the last column ran over the panel's right edge).
const Row<CentrePage> kChannel[] = {
    { .name = "channel", .regionOf = [](const Ctx& c) { return std::string(openChannels()[size_t(c.index)].icon); },
        .x = [](const Ctx& c) {
            auto& page = c.owner<CentrePage>();
            auto& panel = *page.bg2_2;
            // With the panel and the scroll both at x = 20 the left becomes 0, the scroll's own
            // edge.
            double left = panel.x() - (page.scroll ? page.scroll->x() : 0);
            return CentrePage::iconPosition(size_t(c.index), left, panel.width(), c.it().width(), c.u).x;
        },
        .y = [](const Ctx& c) {
            auto& panel = *c.owner<CentrePage>().bg2_2;
            return CentrePage::iconPosition(size_t(c.index), panel.x(), panel.width(), c.it().width(), c.u).y;
        },
        .parent = "scroll", .touchable = true, .touch = &CentrePage::onChannelTouch },
    { .name = "caption", .kind = Kind::Custom, .x = centreX("channel"),
        .y = below("channel", 10), .parent = "scroll",
        .when = [](const Ctx& c) { return c.has("channel"); },
        .make = [](CentrePage&, const Ctx& c) -> DisplayRef {
            auto label = text(200 * c.u, 40 * c.u, openChannels()[size_t(c.index)].label, FontSize::getFontSizeFromPC(5));
            label->setHAlign("center");
            label->setVAlign("top");
            return label;
        } },
};

}

ChongZhiCenterPage::ChongZhiCenterPage(int32_t value, int32_t zengsong) : UIWindow(-1), _count(value), _yuanBaoCount(zengsong)
{
    common::ReturnPanelHandler::inst().addToQueue(this);
}

double ChongZhiCenterPage::width() { return Constants::StageWidth(); }

double ChongZhiCenterPage::height() { return Constants::StageHeight; }

runtime::geom::Point ChongZhiCenterPage::iconPosition(size_t i, double panelX, double panelWidth, double iconWidth, double u)
{
    // The panel is divided into eighths and icons are centred on the odd ones. For a panel 600
    // wide at x = 0, gap is 75 and the centres lie at 75, 225, 375 and 525; icon 5 is column 1,
    // row 1, so with a width of 100 its left is 175 and its y 160 units.
    double gap = std::floor(panelWidth / 8);
    size_t column = i % 4, row = i / 4;
    return { panelX + gap * double(2 * column + 1) - iconWidth / 2, double(row) * 160 * u };
}

void ChongZhiCenterPage::initUI()
{
    UIWindow::initUI();
    Loading::hideLoading();
    // Kept for the grid: the channel rows get it as earlier, to find the scroll they are put into.
    const auto built = build(*this, kCentreLayout, { .atlas = getAtlas(ATLAS) });
    if (accountTxt)
        accountTxt->setText(lumo::common::LocalParams::getInstance().readString("account").value_or(""));
    // The argument is ignored, so this shows the balance known now without starting a query.
    updateCount(0);
    // The channel rows read bg2_2 without a test, so no grid is built when it or the scroll is
    // missing.
    if (!scroll || !bg2_2)
        return;
    auto channels = openChannels();
    for (size_t i = 0; i < channels.size(); ++i) {
        auto made = build(*this, kChannel, { .atlas = getAtlas(ATLAS), .earlier = &built, .index = int(i) });
        // An icon that could not be made is left out of both lists, which keeps their indexes in
        // step.
        if (auto icon = made["channel"]) {
            _icons.push_back(icon);
            // Points into the channel list itself, which has to outlive the page's use of it.
            _iconChannels.push_back(&channels[i]);
        }
    }
}

void ChongZhiCenterPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void ChongZhiCenterPage::refreshHandler()
{
    auto data = center();
    if (!data || !data->vipData)
        return;
    auto update = runtime::bind(this, [this](int32_t n) { updateCount(n); });
    // The query for platform flag -1 takes no amount; the other one is given the page's _count.
    // Both are handed updateCount as their callback.
    if (platforms::PlatformConstants::platformFlag != -1)
        data->vipData->requestQueryPlatformBi(update, _count);
    else
        data->vipData->requestQueryRuoQiBi(update);
}

// The gold is shown whatever number the query brings.
void ChongZhiCenterPage::updateCount(int32_t)
{
    auto data = center();
    if (remainingTxt)
        remainingTxt->setText(std::to_string(data && data->player ? runtime::ecma::toInt32(data->player->yuanbao) : 0));
}

void ChongZhiCenterPage::onChannelTouch(engine::events::TouchEvent& event)
{
    // Touches are found by the icon they touch: asked for no target, the event names none.
    for (size_t i = 0; i < _icons.size(); ++i) {
        if (event.currentTarget() == _icons[i].get()) {
            if (lumo::common::VQUtil::isTouchEnd(_icons[i].get(), event))
                choose(*_iconChannels[i]);
            // Has to leave the loop here: choose may open the card page and dispose this one,
            // which empties both lists.
            return;
        }
    }
}

bool ChongZhiCenterPage::heldOrder() const
{
    auto data = center();
    // Filled merely to learn whether an order is there; the form is thrown away. True also means
    // that center() and its vipData are set, which the callers rely on.
    runtime::net::URLVariables probe;
    return data && data->vipData && data->vipData->fillOrderForm(probe);
}

void ChongZhiCenterPage::choose(const PayChannel& channel)
{
    switch (channel.road) {
    case PayRoad::Alipay: {
        int32_t flag = platforms::PlatformConstants::platformFlag;
        // The own and the order channels have no store payment: Alipay is the card page's free amount.
        if (flag == -1 || flag == 0) {
            // This way skips the order check and leaves the centre open beneath the card page.
            common::VQPopUpManager::addPopUp(runtime::make<ChongZhiKaPage>(ChongZhiKaPage::ZHI_FU_BAO, _count), true);
            return;
        }
        if (!heldOrder())
            return centreNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        platforms::PlatformConfig::platform()->pay(center()->vipData->chongzhiData);
        return;
    }
    case PayRoad::Web:
        showYiBaoWebPage();
        return;
    case PayRoad::Card:
        showKaPage(channel.code);
        return;
    }
}

bool ChongZhiCenterPage::validAmount()
{
    if (!heldOrder()) {
        centreNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        return false;
    }
    // A price equal to CARD_LIMIT still passes. The order check above must come first, as this
    // line reads through vipData untested.
    if (center()->vipData->chongzhiData["productPrice"].toNumber() > CARD_LIMIT) {
        centreNotice(Lang::CHONGZHIKA_MAX);
        return false;
    }
    return true;
}

void ChongZhiCenterPage::showKaPage(const std::string& code)
{
    if (!validAmount())
        return;
    // Put up before this page is disposed, as dispose calls popDelay and the card page is then
    // already in place.
    common::VQPopUpManager::addPopUp(runtime::make<ChongZhiKaPage>(code, _count), true);
    dispose();
}

void ChongZhiCenterPage::showYiBaoWebPage()
{
    auto data = center();
    // Made as a shared object, since post is given a reference that it can keep beyond this
    // method.
    auto form = runtime::make<runtime::net::URLVariables>();
    if (!data || !data->vipData || !data->vipData->fillOrderForm(*form))
        return centreNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
    // Shown until one of the two callbacks hides it; neither captures the page, so they do not
    // depend on it still being open.
    Loading::showLoading(10, "");
    form->set("productcaatalog", 1);
    form->set("identityid", game::GlobalVars::openId);
    form->set("identitytype", 2);
    form->set("currency", 156);
    form->set("paytype", 1);
    data->vipData->post(lumo::common::PaymentConfig::YiBao_MobilePay_Url(), form, [](const std::string& text) {
        Loading::hideLoading();
        // Stays empty when the text is no JSON, so a broken reply falls through to the notice
        // below like one without an address.
        runtime::Value reply;
        try {
            reply = runtime::JSON::parse(text);
        } catch (const std::exception&) {
        }
        runtime::Value url = reply.isObject() && reply["data"].isObject() ? reply["data"]["url"] : runtime::Value();
        // Only the payment gateway's own pages open.
        std::string origin = lumo::common::PaymentConfig::cardGateway() + "/";
        // rfind with position 0 tests the start alone. The slash at the end of origin keeps out a
        // host whose name merely begins with the gateway's.
        if (!url.isString() || url.asString().rfind(origin, 0) != 0)
            return centreNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        common::VQPopUpManager::addPopUp(runtime::make<pop::URLPopWindow>(url.asString(), WEB_TITLE, false), true);
    },
        [](bool) {
            Loading::hideLoading();
            centreNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        });
}

void ChongZhiCenterPage::fanHuiHandler() { dispose(); }

void ChongZhiCenterPage::dispose()
{
    if (_closing)
        return;
    _closing = true;
    // The removal may release the last reference, while the calls after it still need the object.
    runtime::Ref<runtime::Object> hold = selfRef();
    _icons.clear();
    _iconChannels.clear();
    common::ReturnPanelHandler::inst().removeFromQueue(this);
    toolkit::core::PopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
    UIWindow::dispose();
}

}
