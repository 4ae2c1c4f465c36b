#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;
namespace parts = pop::parts;

BugLaBaPopWindow::BugLaBaPopWindow(runtime::Ref<net::data::message::MessageChatItem> res)
    : VQPopupWindow(true), _res(std::move(res))
{
    _poolid = bag().pool(runtime::listener(this, &BugLaBaPopWindow::imgFlatten));
}

void BugLaBaPopWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

int32_t BugLaBaPopWindow::itemId() const { return _res ? _res->itemid : 0; }

runtime::Value BugLaBaPopWindow::offer() const
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->cashShopData)
        return runtime::Value();
    return hub->data()->cashShopData->getCashItem(itemId(), "daoju");
}

void BugLaBaPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    auto panel = parts::image("contentSkin", getAtlas("ui_popupwindow2"));
    panel->setWidth(_width - 60 * u);
    panel->setX((_width - panel->width()) / 2);
    panel->setY(panel->y() + 40 * u);
    addChild(panel);
    // Without a table record the item is named by its id and has no description.
    _record = lumo::common::dat::DatTool::getItemObj(itemId());
    const runtime::Value& name = _record["info"]["name"];
    const runtime::Value& desc = _record["info"]["desc"];
    const std::string itemName = name.isNullish() ? std::to_string(itemId()) : name.toString();
    setTitle("购买" + itemName);
    _titleDesc = parts::text(panel->width() - 60 * u, 120 * u, "报告船长！使用" + itemName + "可以让世界里其他船长都听到您的发言",
        FontSize::getFontSizeFromPC(7), 0x442E13, true);
    _titleDesc->setHAlign("left");
    _titleDesc->setVAlign("top");
    _titleDesc->setX(panel->x() + 40 * u);
    _titleDesc->setY(panel->y() + 50 * u);
    addChild(_titleDesc);
    _item = runtime::make<components::ItemCell>(itemId(), _poolid);
    _item->setX(_titleDesc->x());
    _item->setY(_titleDesc->y() + _titleDesc->height() / 2 - 50 * u);
    addChild(_item);
    _nameTxt = parts::text(300, 50 * u, itemName, FontSize::NORMAL(), 0x442E13, true);
    _nameTxt->setX(_item->x() + 125 * u);
    _nameTxt->setY(_item->y());
    addChild(_nameTxt);
    _itemDesc = parts::text(panel->width() - 200 * u, 200, desc.isNullish() ? "" : desc.toString(), FontSize::NORMAL(), 0x5C3822, true);
    _itemDesc->setX(_nameTxt->x());
    _itemDesc->setY(_nameTxt->y() + 60 * u);
    addChild(_itemDesc);
    _itemCount = parts::text(400, 40 * u, "已经拥有数量：" + std::to_string(_res ? _res->quantity : 0), FontSize::NORMAL(), 0x5C3822, true);
    _itemCount->setX(_nameTxt->x());
    _itemCount->setY(_nameTxt->y() + 100 * u);
    addChild(_itemCount);
    _leftBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _leftBtn->setX(width() / 2 - _leftBtn->width() - 40 * u);
    _leftBtn->setY(panel->y() + panel->height() + 20 * u);
    _leftBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &BugLaBaPopWindow::onTrigger));
    if (!offer().isObject())
        return;
    _rightBtn = createButton("text_buy", "btn_upSkin2", "btn_upSkin2_down");
    _rightBtn->setX(width() / 2 + 40 * u);
    _rightBtn->setY(_leftBtn->y());
    _rightBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &BugLaBaPopWindow::onTrigger));
}

void BugLaBaPopWindow::imgFlatten() { flatten(); }

void BugLaBaPopWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    runtime::Value found = _rightBtn && event.currentTarget() == _rightBtn.get() ? offer() : runtime::Value();
    if (found.isObject()) {
        // A copy: the shop table's own entry stays as it was read.
        runtime::Value itemData = runtime::Value::newObject();
        itemData.asObject().entries() = found.asObject().entries();
        itemData.set("data", _record);
        runtime::Value data = runtime::Value::newObject();
        data.set("itemData", itemData);
        common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(data, ""), true);
    }
    closeWindow();
}

void BugLaBaPopWindow::dispose()
{
    for (auto* button : { &_rightBtn, &_leftBtn })
        parts::drop(*button);
    parts::drop(_item);
    for (auto* field : { &_titleDesc, &_nameTxt, &_itemDesc, &_itemCount })
        parts::drop(*field);
    _record = runtime::Value();
    VQPopupWindow::dispose();
}

}
