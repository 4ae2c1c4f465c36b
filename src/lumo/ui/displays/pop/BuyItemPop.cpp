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
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/PopParts.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::common::enum_::ItemType;

namespace {

using data::support::center;

int32_t toInt(const runtime::Value& value) { return runtime::ecma::toInt32(value.toNumber()); }


}

BuyItemPop::BuyItemPop(runtime::Value data, std::string itemType) : QuantityPop(std::move(data)), _itemType(std::move(itemType))
{
}

std::string BuyItemPop::descText() const
{
    const runtime::Value& record = itemData()["data"];
    const char* kind = ItemType::getDatTypeByItemid(toInt(itemData()["itemid"]));
    const runtime::Value& name = kind && std::string(kind) == ItemType::Stone ? record["name"] : record["info"]["name"];
    return "您购买\"" + (name.isNullish() ? std::string() : name.toString()) + "\"的数量";
}

// Prices and gold that are no number fail every comparison, as the script's arithmetic does.
double BuyItemPop::price() const { return itemData()["origPrice"].toNumber(); }

double BuyItemPop::gold() const
{
    auto& player = center()->player;
    return player ? player->yuanbao : std::nan("");
}

bool BuyItemPop::allows(int32_t count) const { return count * price() <= gold(); }

int32_t BuyItemPop::most() const { return runtime::ecma::toInt32(std::floor(gold() / price())); }

void BuyItemPop::configExtra()
{
    double u = Constants::uiScale();
    priceLabel = runtime::make<engine::text::TextField>(parts::toInt(100 * u), parts::toInt(40 * u), "总价：", "Verdana", 12);
    priceLabel->setX(bg_num->x() - 40 * u);
    priceLabel->setFontSize(VQUtil::getFontDPI(7));
    priceLabel->setVAlign("top");
    priceLabel->setHAlign("left");
    priceLabel->setMy(220);
    priceLabel->setTouchable(false);
    addChild(priceLabel);
    priceTxt = runtime::make<components::VQIconLabel>(150 * u, VQUtil::getFontDPI(7), 0, "");
    priceTxt->setIcon("gold", runtime::Value("ICON"));
    const runtime::Value& discount = itemData()["discountPrice"];
    double unit = discount.toNumber() != 0 && !discount.isNullish() ? discount.toNumber() : price();
    priceTxt->setText(runtime::ecma::numberToString(unit * shownCount()));
    priceTxt->setX(priceLabel->x() + priceLabel->textBounds().width * u);
    priceTxt->setMy(220);
    addChild(priceTxt);
}

// The total is priced at the list price from the first press on, discount or not.
void BuyItemPop::refreshExtra()
{
    if (priceTxt)
        priceTxt->setText(runtime::ecma::numberToString(price() * shownCount()));
}

void BuyItemPop::confirm()
{
    auto self = selfRef();
    auto& data = *center();
    int32_t itemId = toInt(itemData()["itemid"]);
    if (_itemType == "libao") {
        // A gift pack that is no VIP pack is not for sale here: nothing is sent.
        if (!data.vipData->isVipLiBao(itemId))
            return;
        data.cashShopData->requestBuyVipLibao(toInt(itemData()["data"]["info"]["reqVip"]));
        closeWindow();
        return;
    }
    runtime::Value item = data.cashShopData->getCashItem(itemId, "daoju");
    if (!item.isObject())
        return;
    // The client checks one unit's list price; the server decides the purchase.
    if (item["sn"].toNumber() > 0 && data.checkYuanBaoEnough(toInt(item["origPrice"])))
        data.cashShopData->requestBuyItem(toInt(item["sn"]), shownCount());
    closeWindow();
}

void BuyItemPop::dispose()
{
    parts::drop(priceLabel);
    parts::drop(priceTxt);
    QuantityPop::dispose();
}

}
