/*
 * Offers an energy meal when the player has run out, and sends the purchase or leads to another
 * page. The server's response, kept from construction, supplies the meals used and the day's
 * total. configUI first gets a texture pool, then builds the layout whose cells load through it,
 * and last fills the count and price fields that the build has bound. Either button ends by
 * closing the window, whether or not its action could be carried out.
 */
#include "lumo/ui/displays/pk/HuiFuYiZhiWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/pop/MealOffer.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/pop/CanJuanFailPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/PopUpManager.h"

namespace lumo::ui::displays::pk {

using namespace components::layout::vocabulary;
using fonts::FontSize;

namespace {

// Each entry holds a lower level, an upper level and a text that names the level just above the
// upper one: 0 to 4 points to VIP5, 5 to 6 to VIP7, 7 to 8 to VIP9. The ranges must stay in step
// with their texts. Levels from 9 up have no entry.
constexpr pop::meal::VipHint kVipHints[] = {
    { 0, 4, "成为VIP5,每天可以喝6份海鲜饭哦~" },
    { 5, 6, "成为VIP7,每天可以喝21份海鲜饭哦~" },
    { 7, 8, "成为VIP9,每天可以喝46份海鲜饭哦~" },
};

HuiFuYiZhiWindow& mealWindow(const Ctx& c) { return c.owner<HuiFuYiZhiWindow>(); }
// The width is cut to a whole number before halving, so 421.6 gives 210. A button 150 wide then
// starts at (210 - 150) / 2 = 30 in the left half, and its partner at 30 + 210 = 240 in the right.
double mealHalf(const Ctx& c) { return double(runtime::ecma::toInt32(mealWindow(c).width()) >> 1); }

}

// The head sits in the frame, the speech beside it; the meal under the frame with its name,
// count and price to its right, each field as tall as its line (two for the count), so that
// none runs into the next; the two buttons in the middle of each half below the panel.
const HuiFuYiZhiWindow::Row HuiFuYiZhiWindow::kLayout[] = {
    { .name = "panel", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = pop::places::skinScale<HuiFuYiZhiWindow>, .x = wholeCentredIn(owner),
        .y = pop::places::skinTop<HuiFuYiZhiWindow> },
    { .name = "border", .atlas = "ui_popupwindow2", .region = "border",
        .scale = [](const Ctx& c) { return c["panel"].scaleX(); }, .x = alignLeft("panel", 30),
        .y = alignTop("panel", 30) },
    { .name = "head", .kind = Kind::Custom, .x = alignLeft("border", 10),
        .y = alignTop("border", 10), .bind = to<&HuiFuYiZhiWindow::_headCell>,
        .make = [](HuiFuYiZhiWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Takes the pool id at build time, so configUI must have set _poolid by then.
            return runtime::make<components::RoleHeadCell>(HEAD_ROLE, w._poolid);
        } },
    { .name = "speech", .kind = Kind::Text, .text = SPEECH, .size = FontSize::NORMAL, .color = 0x5C3822, .hAlign = "left",
        .vAlign = "top", .width = restAcross("head", "panel", 40),
        .height = heightOf("head"),
        .x = rightOf("head", 15), .y = alignTop("head"),
        .bind = to<&HuiFuYiZhiWindow::_desc> },
    { .name = "meal", .kind = Kind::Custom, .x = alignLeft("head"),
        .y = below("border", 20), .bind = to<&HuiFuYiZhiWindow::_itemCell>,
        .make = [](HuiFuYiZhiWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Shares the head's pool, so one callback and one release serve both pictures.
            return runtime::make<components::ItemCell>(MEAL_ITEM, w._poolid);
        } },
    { .name = "mealName", .kind = Kind::Text, .text = "补精力", .size = FontSize::H1, .color = 0x442E13, .hAlign = "left",
        .vAlign = "top", .width = 300, .height = 54, .x = rightOf("meal", 15),
        .y = alignTop("meal") },
    { .name = "count", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x5C3822, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return c["panel"].x() + c["panel"].width() - c["mealName"].x() - 20 * c.u; }, .height = 68,
        .x = alignLeft("mealName"), .y = below("mealName"),
        .bind = to<&HuiFuYiZhiWindow::_count> },
    { .name = "price", .kind = Kind::Text, .size = FontSize::H2, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = 300, .height = 46, .x = alignLeft("mealName"),
        .y = below("count"), .bind = to<&HuiFuYiZhiWindow::_price> },
    { .name = "lilian", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_maoxian", .downIcon = "text_maoxian_down",
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(mealHalf(c) - c.it().width()) >> 1); },
        .y = below("panel", 30), .tap = &HuiFuYiZhiWindow::onLilian,
        .bind = to<&HuiFuYiZhiWindow::_lilianBtn> },
    { .name = "huifu", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_jingqi", .downIcon = "text_jingqi_down",
        .x = [](const Ctx& c) { return c["lilian"].x() + mealHalf(c); }, .y = alignTop("lilian"),
        .tap = &HuiFuYiZhiWindow::onHuifu, .bind = to<&HuiFuYiZhiWindow::_huifuBtn> },
};

// _data is read from the member _res, not from the parameter, which has been moved from by then.
// This relies on _res being declared before _data in the class.
HuiFuYiZhiWindow::HuiFuYiZhiWindow(runtime::Value res)
    : DecoratedPopupWindow(true)
    , _res(std::move(res))
    , _data(_res.as<net::data::arena::BuyYiZhiRes>())
{
    _height = 760 * lumo::common::Constants::uiScale();
}

std::string HuiFuYiZhiWindow::countText(int32_t used, int32_t total, int32_t vip)
{
    return pop::meal::countText("已喝", used, total, vip, kVipHints);
}

int32_t HuiFuYiZhiWindow::priceOf(int32_t used) { return pop::meal::priceOf(used, 0); }

void HuiFuYiZhiWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

// The order matters: the pool before the layout, because the cells take its id, and the layout
// before the texts, because _count and _price are bound by the build.
void HuiFuYiZhiWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("精力不足");
    // Released with the window's bag.
    if (_poolid < 0)
        _poolid = bag().pool(runtime::listener(this, &HuiFuYiZhiWindow::imageComplete));
    // A pool id that is already set is kept, so a repeated call doesn't ask the bag for a second
    // pool.
    components::layout::build(*this, kLayout);
    // Without a response the window shows 0 of 0 and the price of the first meal; without a player
    // the hint is chosen for VIP 0.
    const int32_t used = _data ? _data->used : 0;
    const int32_t total = _data ? _data->total : 0;
    const auto& data = center();
    const int32_t vip = data && data->player ? data->player->vip : 0;
    if (_count)
        _count->setText(countText(used, total, vip));
    if (_price)
        _price->setText("价格：" + std::to_string(priceOf(used)) + "元宝");
}

// The callback handed to the pool in configUI. Flattens the two cells that draw from that pool;
// each handle is tested because its cell may be gone.
void HuiFuYiZhiWindow::imageComplete()
{
    if (_headCell)
        _headCell->flatten();
    if (_itemCell)
        _itemCell->flatten();
}

// The page changes only if the game's interface exists, but both pop-ups are closed in any case.
void HuiFuYiZhiWindow::onLilian()
{
    // Holds the window until closeWindow has returned, whatever the page change does to it.
    auto self = selfRef();
    if (auto hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage("03");
    toolkit::core::PopUpManager::removePopUpByClassName<pop::CanJuanFailPopWindow>();
    closeWindow();
}

// The gold check comes before the daily limit, so a player short of gold never gets the used-up
// notice from here.
void HuiFuYiZhiWindow::onHuifu()
{
    auto self = selfRef();
    const auto& data = center();
    if (data && data->checkYuanBaoEnough(GOLD_CHECK)) {
        // With 3 of 6 meals used the request goes out; with 6 of 6 the notice appears instead. A
        // missing response also ends in the notice, since no remaining meal can be shown.
        if (_data && _data->total > _data->used)
            data::support::send([](net::client::VQClient& client) { client.modArena()->requestBuyYiZhi(); });
        else if (auto hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(USED_UP);
    }
    // Reached on every path, so a failed check closes the offer too.
    closeWindow();
}

// Lets go of the window's own pieces first, then leaves the closing itself to the base class.
void HuiFuYiZhiWindow::closeWindow()
{
    components::layout::drop(_headCell);
    components::layout::drop(_desc);
    components::layout::drop(_itemCell);
    components::layout::drop(_lilianBtn);
    components::layout::drop(_huifuBtn);
    VQPopupWindow::closeWindow();
}

}
