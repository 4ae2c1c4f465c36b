/*
 * Shows the item that a position needs, with the owned and required numbers, and offers to buy it.
 * The window works from the shop entry inside _data: with one, price labels and a buy button are
 * built; without one, the item comes from TeamDataManager and those rows are left out. The
 * constructor registers a texture pool, configUI() builds the rows and then fills in name and
 * description, and closeWindow() gives the pool back. Touching the icon opens the item's details,
 * while buying closes this window and opens BuyItemPop with the same data.
 */
#include "lumo/ui/displays/subTeam/BuyItemPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/displays/subTeam/FramedItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::subTeam {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::ecma::toInt32;

namespace {

constexpr const char* kBagAtlas = "ui_bag";

// A missing field becomes an empty text instead of the word for a null value.
std::string textOf(const runtime::Value& v) { return v.isNullish() ? std::string() : v.toString(); }

// A caption measured to its text.
runtime::Ref<engine::text::TextField> caption(const std::string& text)
{
    const int32_t f = FontSize::LITTLE_SMALL();
    // The height is measured at this same width and font, so a text with a line break gets a field
    // tall enough for both lines. Both sizes lose their fraction: 57.8 becomes 57.
    const double w = VQUtil::getTextWidth(text, f, false);
    auto field = components::layout::text(toInt32(w), toInt32(VQUtil::getTextHeight(w, text, f, false)), text, f, 0xFFFFFF);
    field->setHAlign("left");
    field->setVAlign("top");
    return field;
}

// The prices stand on the pop-up's dark content frame, where black does not read.
using components::kOnDarkGround;

runtime::Ref<components::VQIconLabel> priceLabel(const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(120 * Constants::uiScale(), FontSize::getFontSizeFromPC(5), kOnDarkGround, "Verdana");
    label->setIcon("gold", runtime::Value("ICON"));
    label->setText(text);
    return label;
}


}

// Nested in the window so that its rows can bind the private handles and call itemId().
struct BuyItemPopWindow::Layout {
    static BuyItemPopWindow& win(const Ctx& c) { return c.owner<BuyItemPopWindow>(); }
    // Tests the entry itself, not a price field; the price rows and the buy button all depend on
    // it.
    static bool priced(const Ctx& c) { return win(c).entry().isObject(); }
    // A discountPrice that is absent or 0 counts as no discount, which leaves the one-line caption
    // and a single price label.
    static bool discounted(const Ctx& c) { return priced(c) && win(c).entry()["discountPrice"].toBoolean(); }

    static runtime::Ref<engine::display::DisplayObject> icon(BuyItemPopWindow& w, const Ctx&)
    {
        // The icon gets this window's pool id, which ties it to the pool whose listener is
        // completeFun().
        return FramedItemIcon::create(w.itemId(), w._poolid);
    }

    static constexpr Row<BuyItemPopWindow> kRows[] = {
        { .name = "icon", .kind = Kind::Custom, .x = 30, .y = 90, .touch = &BuyItemPopWindow::qeTouchEventHandle,
            .bind = to<&BuyItemPopWindow::_itemIcon>, .make = icon },
        { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0xCCCCCC, .hAlign = "left", .vAlign = "top",
            .width = 200, .height = 45, .x = rightOf("icon", 8),
            .y = alignTop("icon"), .bind = to<&BuyItemPopWindow::_tfName> },
        { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
            .width = 350, .height = 200, .x = alignLeft("name"), .y = below("name"),
            .bind = to<&BuyItemPopWindow::_tfDesc> },
        { .name = "num", .kind = Kind::Custom, .x = alignLeft("icon"), .y = below("icon"),
            .bind = to<&BuyItemPopWindow::_tfNum>, .make = [](BuyItemPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                const auto& data = VQToolkitControl::center();
                // Missing bag data reads as 0 owned, so the caption is still shown.
                const int32_t owned = data && data->bagData ? data->bagData->getItemCount(w.itemId()) : 0;
                return caption("拥有数量：" + std::to_string(owned) + "个");
            } },
        { .name = "need", .kind = Kind::Custom, .x = alignLeft("icon"), .y = below("num"),
            .bind = to<&BuyItemPopWindow::_tfxuYao>, .make = [](BuyItemPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return caption("开启位置需：" + std::to_string(w._xuyaoItemCnt) + "个");
            } },
        // Without a shop entry there is no price and nothing to buy.
        { .name = "price", .kind = Kind::Custom, .x = alignLeft("need"), .y = below("need"),
            .when = priced, .bind = to<&BuyItemPopWindow::_tfPrice>,
            .make = [](BuyItemPopWindow&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                // Two lines when discounted, to match the two labels beside them: origPrice next
                // to the first, discountPrice next to the second.
                return caption(discounted(c) ? "原价：\n特价：" : "价格：");
            } },
        { .name = "yuanJia", .kind = Kind::Custom, .x = rightOf("price"),
            .y = alignTop("price"), .when = priced, .bind = to<&BuyItemPopWindow::_yuanJia>,
            .make = [](BuyItemPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return priceLabel(textOf(w.entry()["origPrice"]));
            } },
        // Beside the caption's second line.
        { .name = "teJia", .kind = Kind::Custom, .x = alignLeft("yuanJia"),
            .y = middleOf("price"), .when = discounted, .bind = to<&BuyItemPopWindow::_teJia>,
            .make = [](BuyItemPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return priceLabel(textOf(w.entry()["discountPrice"]));
            } },
        { .name = "buy", .kind = Kind::Button, .atlas = kBagAtlas, .region = "btn1_upSkin", .down = "btn1_downSkin",
            .icon = "btn_buy_icon", .downIcon = "btn_buy_down_icon",
            .x = fromRight(40, owner),
            .y = fromBottom(80, owner), .when = priced,
            .tap = &BuyItemPopWindow::onTrigger, .bind = to<&BuyItemPopWindow::_buyBtn> },
    };
};

BuyItemPopWindow::BuyItemPopWindow(runtime::Value data, int32_t need)
    : VQPopupWindow(true, 0)
    , _data(std::move(data))
    , _xuyaoItemCnt(need)
{
    // Registered here because the icon row, built later in configUI(), needs a valid id.
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &BuyItemPopWindow::completeFun));
    const double u = Constants::uiScale();
    // Limits the height and leaves the width alone: at a scale of 2 the limit is 700, so a window
    // of 900 shrinks to 700 and one of 600 stays as it is.
    if (height() > 350 * u)
        configSize(width(), 350 * u);
}

int32_t BuyItemPopWindow::itemId() const
{
    // Both sources give the same kind of id, so the icon, the owned number and the details window
    // work with or without a shop entry.
    return entry().isObject() ? toInt32(entry()["itemid"].toNumber()) : data::TeamDataManager::tearsItemId();
}

void BuyItemPopWindow::initialize()
{
    // The buy button's skins and icons come from this atlas.
    addAtlas(kBagAtlas);
    VQPopupWindow::initialize();
}

void BuyItemPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("快速购买");
    setTitleColor(0xFFFFFE);
    // Has to run before the lines below, which use the handles it fills.
    components::layout::build(*this, Layout::kRows);
    // The shop's entry names and describes the item; without one the item table does.
    const runtime::Value info = entry().isObject() ? entry()["data"]["info"] : lumo::common::dat::DatTool::getItemObj(itemId())["info"];
    if (_tfName)
        _tfName->setText(textOf(info["name"]));
    if (_tfDesc)
        _tfDesc->setText(textOf(info["desc"]));
    // No second label means no discount, so the single price is set to the title's near-white;
    // with a discount the original price keeps the colour it was created with.
    if (!_teJia && _yuanJia)
        _yuanJia->setColor(0xFFFFFE);
}

void BuyItemPopWindow::onTrigger()
{
    const auto& data = center();
    // Without player data the gold counts as 0, so a positive price ends in the notice.
    const double gold = data && data->player ? data->player->yuanbao : 0;
    if (runtime::ecma::toInt32(gold) < toInt32(entry()["origPrice"].toNumber())) {
        if (const auto& h = hub())
            h->addSystemNotice(NO_GOLD);
        // The window stays open after the notice, and the quantity dialog is not shown.
        return;
    }
    // Copied to a local first, so that nothing after closeWindow() reads a member of this window.
    auto keep = _data;
    closeWindow();
    common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(keep, ""), true);
}

void BuyItemPopWindow::qeTouchEventHandle(engine::events::TouchEvent& event)
{
    // Touch events arrive for other phases as well; only a touch that ends on the icon opens the
    // details.
    if (!_itemIcon || !VQUtil::isTouchEnd(_itemIcon.get(), event))
        return;
    common::Loading::showLoading(10, "");
    // Only the id is filled in: the details window gets a bare item, not one from the player's
    // bag. It is wrapped under "itemData", the key this window's own data uses too.
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = itemId();
    runtime::Value data = runtime::Value::newObject();
    data.set("itemData", runtime::Value(item));
    common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(data, "物品信息", false), true);
}

void BuyItemPopWindow::completeFun()
{
    // The pool may report before configUI() has built the icon, and then there is nothing to
    // flatten.
    if (_itemIcon)
        _itemIcon->flatten();
}

void BuyItemPopWindow::closeWindow()
{
    // 0 is a valid id, hence the comparison with >= 0. Resetting to -1 makes a second close skip
    // the release, so the pool is given back once.
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    VQPopupWindow::closeWindow();
}

}
