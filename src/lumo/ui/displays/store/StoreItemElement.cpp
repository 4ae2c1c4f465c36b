#include "lumo/ui/displays/store/StoreItemElement.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::store {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::common::enum_::ItemType;
using lumo::ui::fonts::FontSize;
using runtime::Value;

namespace {

bool isKind(const char* kind, const char* wanted) { return kind && std::string_view(kind) == wanted; }

// Gem stones carry their name and description themselves; other entries in their item record.
Value infoOf(const Value& itemData, bool stone)
{
    return stone ? itemData["info"] : itemData["data"]["info"];
}

std::string textOf(const Value& value) { return value.isNullish() ? "" : value.toString(); }

runtime::Ref<net::data::player::ItemData> itemData(int32_t id, int32_t quantity)
{
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = id;
    item->quantity = quantity;
    return item;
}

}

StoreItemElement::StoreItemElement(runtime::Ref<engine::textures::TextureAtlas> atlas, Value data, double listWidth)
    : VQLayerElementRender(std::move(data)), _atlasUiStore(std::move(atlas)), _listWidth(listWidth)
{
}

const std::vector<std::string>& StoreItemElement::getLayerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_GAME_ICON, LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_TEXT);
        list.push_back(LAYER_ATLAS);
        return list;
    }();
    return names;
}

const char* StoreItemElement::kind() const
{
    return ItemType::getDatTypeByItemid(_data["itemData"]["itemid"].toInt32());
}

runtime::Ref<engine::text::TextField> StoreItemElement::field(double width, double height, const std::string& text,
    double size, uint32_t colour)
{
    auto made = components::layout::text(width, height, text, size, colour);
    made->setHAlign("left");
    made->setVAlign("top");
    addChildToLayer(made, LAYER_TEXT);
    return made;
}

void StoreItemElement::initUI()
{
    const double u = Constants::uiScale();
    const double W = Constants::RationScreenWidth;
    const double H = Constants::RationScreenHeight;
    const double stage = Constants::StageWidth();
    if (!_atlasUiStore || !_data.isObject())
        return;
    _bg = addStaticImageXY(_atlasUiStore, "qe_ui_store_itembg", 0, 0, 1, 1);
    const double k = _listWidth / _bg->width();
    _bg->setScale(k);
    _bg->setX(runtime::ecma::toInt32(stage - _bg->width()) >> 1);
    _renderHeight = _bg->height();
    addChildToLayer(_bg, LAYER_BG);

    const Value& entry = _data["itemData"];
    const bool stone = isKind(kind(), ItemType::Stone);
    _itemIcon = addItemIcon(entry["itemid"].toInt32(), _data["poolid"].toInt32(), stone ? 13 : 4, 80, 20);
    if (_itemIcon)
        _itemIcon->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &StoreItemElement::qeTouchEventHandle));

    const Value info = infoOf(entry, stone);
    _tfName = field(stage, 2 * FontSize::NORMAL(), textOf(info.isObject() ? info["name"] : Value()), FontSize::NORMAL(), 0x4D2E18);
    _tfName->setMx(220);
    _tfName->setY(_itemIcon ? _itemIcon->y() : 20 * H);
    _tfDesc = field(runtime::ecma::toInt32(stage - 320 * u), runtime::ecma::toInt32(_renderHeight - 75 * u),
        textOf(info.isObject() ? info["desc"] : Value()), FontSize::getFontSizeFromPC(5), 0x824700);
    _tfDesc->setMx(220);
    _tfDesc->setMy(55);

    // The caption goes into the text layer after the price labels, as the row is drawn.
    _tfNum = components::layout::text(stage, runtime::ecma::toInt32(100 * k), "价格：", VQUtil::getFontDPI(4), 0x4D2E18);
    _tfNum->setHAlign("left");
    _tfNum->setVAlign("top");
    _tfNum->setMx(220);
    const double descBottom = _tfDesc->y() + _tfDesc->textBounds().height;
    _tfNum->setY(descBottom + 30 * k);
    auto style = Value::newObject();
    auto font = fonts::FontManager::labelFont();
    if (font)
        style.set("fontName", font->name());
    style.set("size", 7);
    style.set("color", 0x4D2E18);
    style.set("vAlign", "center");
    style.set("width", 100 * u);
    style.set("height", 40 * u);
    _offer = entry["discountPrice"].toBoolean();
    if (_offer) {
        _tfNum->setY(descBottom + 5 * k);
        _tfNum->setText("原价：");
        auto tag = addStaticImageXY(_atlasUiStore, "tejia", 0, 0, 1, 1);
        tag->setScale(k);
        tag->setX(_tfNum->x() - 5 * k);
        tag->setY(_tfNum->y() + _tfNum->textBounds().height + 5 * k);
        addChildToLayer(tag, LAYER_ATLAS);
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["origPrice"]), 300 * W, _tfNum->y() - 10 * W, style));
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["discountPrice"]), 300 * W, _tfNum->y() + 25 * W, style));
    } else {
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["origPrice"]), 280 * W, _tfNum->y() - 10 * W, style));
    }
    addChildToLayer(_tfNum, LAYER_TEXT);

    _btn = components::layout::button(_atlasUiStore, "btn_buy", "btn_buy_down", "btn_buy_icon", "btn_buy_down_icon");
    if (_btn) {
        _btn->setX(_bg->width() - _btn->width());
        _btn->setY(_bg->height() - _btn->height() - 30 * k);
        _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &StoreItemElement::onTrigger));
        addChildToLayer(_btn, LAYER_ATLAS);
    }
}

void StoreItemElement::onTrigger(engine::events::Event& event)
{
    if (!_btn || event.currentTarget() != _btn.get())
        return;
    if (isKind(kind(), ItemType::LiBao)) {
        Value reqVip = _data["itemData"]["data"]["info"]["reqVip"];
        auto data = components::VQToolkitControl::center();
        int32_t vip = data && data->player ? data->player->vip : 0;
        if (reqVip.toNumber() <= vip) {
            common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(_data, "libao"), true);
        } else if (auto hub = components::VQToolkitControl::hub()) {
            hub->addPopNoticeWindow("购买失败", "船长，只有达到VIP" + textOf(reqVip) + "才能购买此礼包，快去充值吧", {}, 0);
        }
    } else {
        common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(_data, ""), true);
    }
    if (auto list = layerScrollContainer())
        list->stopScrolling();
}

Value StoreItemElement::packContents(const Value& params)
{
    auto list = Value::newArray();
    if (!params.toBoolean())
        return list;
    if (params["items"].isArray()) {
        for (const auto& entry : params["items"].asArray())
            list.push(Value(itemData(entry["id"].toInt32(), entry["count"].toInt32())));
    }
    const Value& money = params["money"];
    if (money.toBoolean() && money["point"].toNumber() > 0)
        list.push(Value(itemData(-2, money["point"].toInt32())));
    return list;
}

void StoreItemElement::onTouch(engine::events::TouchEvent& event)
{
    if (!_itemIcon || event.currentTarget() != _itemIcon.get())
        return;
    const char* itemKind = kind();
    if (isKind(itemKind, ItemType::Stone))
        return;
    if (isKind(itemKind, ItemType::LiBao)) {
        Value contents = packContents(_data["itemData"]["data"]["spec"]["params"]);
        auto window = runtime::make<bag::LiBaoInfoWindow>(contents, "libao");
        common::Loading::showLoading(10, "");
        common::VQPopUpManager::addPopUp(window, true);
    } else {
        common::Loading::showLoading(10, "");
        auto wrapper = Value::newObject();
        wrapper.set("itemData", Value(itemData(_data["itemData"]["itemid"].toInt32(), 0)));
        common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(wrapper, "物品信息", false), true);
    }
    if (auto list = layerScrollContainer())
        list->stopScrolling();
}

}
