/*
 * Sells one shop record for gold, in a quantity the player picks. The quantity rules come from
 * allows and most, which weigh the list price against the player's gold; configExtra adds a row
 * with the total, and refreshExtra rewrites it for the shown count. confirm looks the item up
 * again in the shop data, sends the purchase and closes. The "libao" type takes its own path
 * there, with its own request and no quantity.
 */
#include "lumo/ui/displays/pop/BuyItemPop.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::common::enum_::ItemType;

namespace {

using data::support::center;

// The price row stands on the pop-up's dark content frame, where black does not read.
using components::kOnDarkGround;

// Follows the script's ToInt32: fractions are cut off and NaN becomes 0.
int32_t toInt(const runtime::Value& value) { return runtime::ecma::toInt32(value.toNumber()); }

}

BuyItemPop::BuyItemPop(runtime::Value data, std::string itemType) : QuantityPop(std::move(data)), _itemType(std::move(itemType))
{
}

std::string BuyItemPop::descText() const
{
    const runtime::Value& record = itemData()["data"];
    const char* kind = ItemType::getDatTypeByItemid(toInt(itemData()["itemid"]));
    // A stone carries its name on the record itself, other items under info. The null test on
    // `kind` comes first because a std::string must not be built from a null pointer.
    const runtime::Value& name = kind && std::string(kind) == ItemType::Stone ? record["name"] : record["info"]["name"];
    return "您购买\"" + (name.isNullish() ? std::string() : name.toString()) + "\"的数量";
}

// Prices and gold that are no number fail every comparison, as the script's arithmetic does.
double BuyItemPop::price() const { return itemData()["origPrice"].toNumber(); }

double BuyItemPop::gold() const
{
    // Without a player the gold is NaN, so allows refuses every count and most gives 0.
    auto& player = center()->player;
    return player ? player->yuanbao : std::nan("");
}

// With a price of 30 and 100 gold, 3 pass (90) and 4 do not (120).
bool BuyItemPop::allows(int32_t count) const { return count * price() <= gold(); }

// The same bound solved for the count: 100 / 30 is 3.33, rounded down to 3.
int32_t BuyItemPop::most() const { return runtime::ecma::toInt32(std::floor(gold() / price())); }

namespace {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::r;
using components::layout::to;

}

const components::layout::Row<BuyItemPop> BuyItemPop::kExtra[] = {
    { .name = "priceLabel", .kind = Kind::Text, .text = "总价：", .size = [](const Ctx&) { return double(VQUtil::getFontDPI(7)); },
        .color = kOnDarkGround, .hAlign = "left", .vAlign = "top", .width = 100, .height = 40,
        .x = [](const Ctx& c) { return c.owner<BuyItemPop>().bg_num->x() - 40 * c.u; }, .y = r(220),
        .bind = to<&BuyItemPop::priceLabel> },
    { .name = "priceTxt", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // The static cast relies on the priceLabel row staying a text row.
            auto& label = static_cast<engine::text::TextField&>(c["priceLabel"]);
            // Starts the total right after the caption, from its measured width, so it follows a
            // change of text or font.
            return label.x() + label.textBounds().width * c.u;
        },
        .y = r(220), .bind = to<&BuyItemPop::priceTxt>,
        .make = [](BuyItemPop& pop, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto total = runtime::make<components::VQIconLabel>(150 * c.u, VQUtil::getFontDPI(7), kOnDarkGround, "");
            total->setIcon("gold", runtime::Value("ICON"));
            const runtime::Value& discount = pop.itemData()["discountPrice"];
            // The nullish test is needed beside the zero test, because a missing value turns into
            // NaN, which also differs from 0. A discount of 80 with a count of 2 shows 160.
            double unit = discount.toNumber() != 0 && !discount.isNullish() ? discount.toNumber() : pop.price();
            total->setText(runtime::ecma::numberToString(unit * pop.shownCount()));
            return total;
        } },
};

void BuyItemPop::configExtra()
{
    components::layout::build(*this, kExtra);
}

// The total is priced at the list price from the first press on, discount or not.
void BuyItemPop::refreshExtra()
{
    // Empty until configExtra has built the row.
    if (priceTxt)
        priceTxt->setText(runtime::ecma::numberToString(price() * shownCount()));
}

void BuyItemPop::confirm()
{
    // Keeps the pop-up alive through closeWindow.
    auto self = selfRef();
    auto& data = *center();
    int32_t itemId = toInt(itemData()["itemid"]);
    if (_itemType == "libao") {
        // A gift pack that is no VIP pack is not for sale here: nothing is sent.
        if (!data.vipData->isVipLiBao(itemId))
            return;
        // The pack is requested by the VIP level it requires, not by its item id.
        data.cashShopData->requestBuyVipLibao(toInt(itemData()["data"]["info"]["reqVip"]));
        closeWindow();
        return;
    }
    // Uses the shop's current record, not the one the pop-up was opened with. If it is gone,
    // nothing is sent and the pop-up stays open.
    runtime::Value item = data.cashShopData->getCashItem(itemId, "daoju");
    if (!item.isObject())
        return;
    // The client checks one unit's list price; the server decides the purchase.
    if (item["sn"].toNumber() > 0 && data.checkYuanBaoEnough(toInt(item["origPrice"])))
        data.cashShopData->requestBuyItem(toInt(item["sn"]), shownCount());
    // Reached whether or not a request was sent.
    closeWindow();
}

}
