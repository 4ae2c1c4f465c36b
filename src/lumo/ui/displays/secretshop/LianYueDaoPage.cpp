/*
 * Draws the shop page from tables of layout rows and fills it from the last shop state. A state
 * comes in through setData, which keeps it even while the page can't draw; once the atlas is there
 * and the page is on stage, it starts the countdown, sets the count of drawings, hands the list
 * its rows and redoes the refresh price. The manager behind _handle supplies the state, its
 * arrival time and the item ids, and carries the refresh request. The token and the price labels
 * live in tables of their own, because they are built after the main layout, when a state is
 * drawn.
 */
#include "lumo/ui/displays/secretshop/LianYueDaoPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/secretshop/LianYueDaoRender.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/List.h"
#include "toolkit/core/PropertyProxy.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::secretshop {

using namespace components::layout;
using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

namespace {

using ShopPage = LianYueDaoPage;

double shopText(const Ctx&) { return FontSize::NORMAL(); }

// Each row places itself only by rows above it: the bars by the frame, the texts by the head icon,
// the list and the chains by both bars. Keep that order when adding a row. The handles bound here
// stay null until initUI() has built the table, so the methods test them first.
const Row<ShopPage> kShopLayout[] = {
    { .name = "frame", .kind = Kind::Scale9, .region = "main_frame", .grid = { 56, 56, 499, 658 },
        .width = fillWidth(30), .height = fillPage(120),
        .x = wholeCentred, .y = r(120),
        .bind = to<&ShopPage::_mainFrame> },
    { .name = "topBar", .region = "info_bg", .x = centred,
        .y = alignTop("frame", 30), .bind = to<&ShopPage::_topBg> },
    { .name = "bottomBar", .region = "info_bg", .x = alignLeft("topBar"),
        .y = alignBottomGapFirst("frame", -30),
        .bind = to<&ShopPage::_bottomBg> },
    { .name = "head", .region = "head_icon", .x = alignLeft("topBar", 2),
        .y = alignTop("topBar", -2) },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin",
        .x = alignRightGapFirst("topBar", -10),
        .y = alignTop("head", 10), .tap = &ShopPage::onHelp, .bind = to<&ShopPage::_helpBtn> },
    { .name = "jifen", .kind = Kind::Text, .size = shopText, .color = 0xCCCCCC, .hAlign = "left", .width = 300, .height = 50,
        .x = rightOf("head", 10),
        .y = alignTop("topBar", 5), .bind = to<&ShopPage::_jifenTf> },
    { .name = "countdown", .kind = Kind::Text, .size = shopText, .color = 0xFFFFFE, .width = 350, .height = 50,
        .x = alignLeft("jifen"),
        .y = below("jifen", 5), .bind = to<&ShopPage::_refreshTime> },
    { .name = "leftChain", .region = "chain", .height = restFromTop("topBar", "bottomBar"), .x = alignLeft("topBar", 5),
        .y = alignTop("topBar", 10), .below = "frame" },
    { .name = "rightChain", .region = "chain", .height = restFromTop("topBar", "bottomBar"), .x = rightOf("topBar", -20),
        .y = alignTop("topBar", 10), .below = "frame" },
    { .name = "list", .kind = Kind::List, .width = fill,
        .height = rest("topBar", "bottomBar", 10),
        .x = px(0), .y = below("topBar", 10),
        .bind = to<&ShopPage::_layerScrollContainer> },
    { .name = "refresh", .kind = Kind::Button, .region = "refesh_normal", .down = "refesh_down",
        .x = centreX("bottomBar"),
        .y = centreY("bottomBar"),
        .tap = &ShopPage::onRefresh, .bind = to<&ShopPage::_refresh> },
};

// The refresh price on the bottom bar: its first half right-aligned up to the token (or the
// button), the second half right of the button. Placed again whenever the token comes or goes.
double labelHeight(const Ctx& c)
{
    // With the bar's full height and centred text, the price sits on the middle of the bar.
    // Without a bar, 90 layout units stand in, and labelY() centres that height on the button.
    const auto& page = c.owner<ShopPage>();
    return page._bottomBg ? page._bottomBg->height() : 90 * c.u;
}
double labelY(const Ctx& c)
{
    const auto& page = c.owner<ShopPage>();
    return page._bottomBg ? page._bottomBg->y() : page._refresh->y() + (page._refresh->height() - labelHeight(c)) / 2;
}

const Row<ShopPage> kPriceLabels[] = {
    { .name = "priceLeft", .kind = Kind::Text, .size = shopText, .color = 0xFFFFFE, .hAlign = "right", .vAlign = "center", .width = 200,
        .height = labelHeight,
        .x = [](const Ctx& c) {
            // The token handle is read at the moment of placing, so the token must be made or
            // dropped before the labels are arranged. A label 200 wide goes to x 60 when the token
            // stands at x 260, its right edge touching the token.
            const auto& page = c.owner<ShopPage>();
            return (page._lingpai ? page._lingpai->x() : page._refresh->x()) - c.it().width();
        },
        .y = labelY, .bind = to<&ShopPage::_leftTf> },
    { .name = "priceRight", .kind = Kind::Text, .size = shopText, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "center", .width = 200,
        .height = labelHeight,
        .x = [](const Ctx& c) { return c.owner<ShopPage>()._refresh->x() + c.owner<ShopPage>()._refresh->width() + 2; }, .y = labelY,
        .bind = to<&ShopPage::_rightTf> },
};

// Built apart from the page layout, since the token is shown only while the bag holds one. Both
// positions dereference _refresh, so the button has to exist first; setRefreshBtnLabel() makes
// sure of that.
const Row<ShopPage> kToken[] = {
    { .name = "token", .region = "refesh_lingpai",
        .x = [](const Ctx& c) { return c.owner<ShopPage>()._refresh->x() - 10 * c.u - c.it().width(); },
        .y = [](const Ctx& c) {
            // Centres the token on the button: with the button at y 500 and 60 high, a token 40
            // high lands at 510.
            auto& refresh = *c.owner<ShopPage>()._refresh;
            return refresh.y() + (refresh.height() - c.it().height()) / 2;
        },
        .bind = to<&ShopPage::_lingpai> },
};

// Without a data centre or a bag the count is 0, so the page then shows and asks the gold price.
int32_t bagCount(int32_t itemId)
{
    auto data = components::VQToolkitControl::center();
    return data && data->bagData ? data->bagData->getItemCount(itemId) : 0;
}

}

LianYueDaoPage::LianYueDaoPage()
{
    // The pool id goes into every list row, and from there to the icon each cell asks for, while
    // imgLoaded() is the listener registered with that pool.
    _poolid = bag().pool(runtime::listener(this, &LianYueDaoPage::imgLoaded));
    if (auto data = center())
        _handle = data->lianyuedaoData;
}

void LianYueDaoPage::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// The frame stands for the whole page; before the layout is built the height is 0.
double LianYueDaoPage::height() { return _mainFrame ? _mainFrame->height() : 0; }

void LianYueDaoPage::initUI()
{
    VQToolkitControl::initUI();
    _atlas = getAtlas(ATLAS);
    build(*this, kShopLayout, { .atlas = _atlas });
    if (_layerScrollContainer) {
        _layerScrollContainer->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
        _layerScrollContainer->setItemRendererType(toolkit::controls::ItemRendererType::of<LianYueDaoRender>());
    }
    // The manager may have stored its record before this page had an atlas, when setData() could
    // not draw. Replaying it after build() fills the fresh controls.
    if (_handle && _handle->data)
        setData("", runtime::Value(_handle->data));
}

void LianYueDaoPage::setData(const std::string&, const runtime::Value& value)
{
    // A value of another type is ignored and leaves the former state in place.
    auto state = value.as<net::data::mystery::MysteryData>();
    if (!state)
        return;
    _state = state;
    // Counted in milliseconds, as run() divides it by 1000. It is kept, like the state, before the
    // test for atlas and stage.
    _seconds = runtime::ecma::toInt32(state->nextFreeTime);
    if (!_atlas || !inStage)
        return;
    if (_seconds >= 1)
        bag().tick(runtime::listener(this, &LianYueDaoPage::run), false, 10);
    if (_jifenTf && _handle)
        _jifenTf->setText(Lang::substitute(Lang::LIANYUEDAOPAGE_KEYINTUZHI, { runtime::Value(bagCount(_handle->tuzhiId)) }));
    // The atlas and the pool id travel inside the rows, because the cells draw from their record
    // alone.
    if (_layerScrollContainer && _handle)
        _layerScrollContainer->setDataProvider(_handle->getShenMiShangDaiListData(state, _poolid, _atlas));
    setRefreshBtnLabel();
}

void LianYueDaoPage::run()
{
    // Time is measured from the arrival of the state rather than by counting ticks, so a late tick
    // does not shift the countdown. With _seconds 90000, arrival at 5000 and the timer at 35400,
    // 30 seconds have passed and 60 remain.
    int32_t arrived = _handle ? _handle->arenTime : 0;
    int32_t elapsed = (runtime::utils::getTimer() - arrived) / 1000;
    int32_t remaining = _seconds / 1000 - elapsed;
    if (_refreshTime)
        _refreshTime->setText(Lang::substitute(Lang::PKPRIZELISTVIEW_NOTICE_1,
            { runtime::Value(lumo::common::VQUtil::getFormatTime(std::max(0, remaining))) }));
    // Tested after the text is written, so the last value shown is zero; a negative rest is shown
    // as zero too.
    if (remaining <= 0)
        stopTimer();
}

void LianYueDaoPage::stopTimer() { lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &LianYueDaoPage::run)); }

void LianYueDaoPage::setRefreshBtnLabel()
{
    if (!_refresh || !_state || !_handle)
        return;
    // The labels are built once, on the first state, and from then on only get new text and a new
    // place.
    if (!_leftTf || !_rightTf)
        _priceLabels = build(*this, kPriceLabels);
    if (!_leftTf || !_rightTf)
        return;
    int32_t tokens = bagCount(_handle->lingpaiId);
    if (tokens > 0) {
        // Every state comes through here, so an existing token is kept rather than built a second
        // time.
        if (!_lingpai)
            build(*this, kToken, { .atlas = _atlas });
        _leftTf->setText(Lang::LIANYUEDAOPAGE_TEXT_1);
        _rightTf->setText(Lang::substitute(Lang::LIANYUEDAOPAGE_TEXT_2, { runtime::Value(tokens) }));
    } else {
        drop(_lingpai);
        _leftTf->setText(Lang::substitute(Lang::LIANYUEDAOPAGE_TEXT_3, { runtime::Value(_state->constYuanbao) }));
        _rightTf->setText(Lang::substitute(Lang::LIANYUEDAOPAGE_TEXT_4, { runtime::Value(_state->yuanBaoNum) }));
    }
    // Has to come last: the left label's x depends on whether the token is there now.
    arrange(*this, kPriceLabels, _priceLabels);
}

void LianYueDaoPage::onRefresh()
{
    if (!_handle)
        return;
    auto data = center();
    // A missing player counts as having no gold.
    double gold = data && data->player ? data->player->yuanbao : 0;
    const bool token = bagCount(_handle->lingpaiId) > 0;
    // Without a state the player has seen no price: only a token pays for the refresh.
    if (!token && !_state)
        return;
    // A token goes before gold, and the price is not looked at then. The return above guarantees a
    // state on this path. The negated comparison also refuses when the values can't be compared,
    // as with NaN. With 50 gold against a price of 100 the player gets the notice and no request
    // is sent.
    if (!token && !(gold >= _state->constYuanbao)) {
        if (hub())
            hub()->addSystemNotice(Lang::YUANBAONOTICEWINDOW_TEXT_2);
        return;
    }
    // Only asks for the refresh; the goods, counts and price on the page stay as they are until
    // setData() brings a new state.
    _handle->requestRefreshMystery();
}

void LianYueDaoPage::onHelp()
{
    auto help = runtime::Value::newObject();
    help.set("text", Lang::LIANYUEDAOPAGE_TEXT_5);
    help.set("title", Lang::LIANYUEDAOPAGE_TEXT_6);
    common::VQPopUpManager::addPopUp(runtime::make<components::VQHelpWindow>(help, true, true), true);
}

void LianYueDaoPage::imgLoaded()
{
    // Cells flatten themselves as soon as they are drawn, so a picture that arrives afterwards
    // needs the list's children flattened again to show.
    if (_layerScrollContainer)
        _layerScrollContainer->childrenFlatten();
}

void LianYueDaoPage::dispose()
{
    // The timer's listener points to this page, so it is removed before anything is released. The
    // base class disposes last.
    stopTimer();
    _atlas = nullptr;
    _handle = nullptr;
    _state = nullptr;
    _poolid = 0;
    VQToolkitControl::dispose();
}

}
