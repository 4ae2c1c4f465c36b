#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/RechargeRoad.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toplevel/AppConfig.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

bool isSpecial(const std::string& type) { return type == "first" || type == "getyuanbao" || type == "getlibao"; }

std::string typeOf(const runtime::Value& data) { return data.isObject() && data["type"].isString() ? data["type"].asString() : ""; }

runtime::Value format(std::initializer_list<std::pair<const char*, runtime::Value>> entries)
{
    auto object = runtime::Value::newObject();
    for (auto& [key, value] : entries)
        object.set(key, value);
    return object;
}

}

ChongZhiPopElementRender::ChongZhiPopElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas,
    int32_t poolid)
    : VQLayerElementRender(std::move(data)), _poolid(poolid)
{
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& ChongZhiPopElementRender::getLayerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_GAME_ICON, LAYER_ATLAS, LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_TEXT);
        return list;
    }();
    return names;
}

double ChongZhiPopElementRender::heightOf(const std::string& type)
{
    double u = Constants::uiScale();
    if (type == "first")
        return 313 * u;
    if (type == "getyuanbao" || type == "getlibao")
        return 383 * u;
    return 145 * u;
}

void ChongZhiPopElementRender::initUI()
{
    std::string type = typeOf(_data);
    _renderHeight = heightOf(type);
    _bg = components::layout::image(atlas, isSpecial(type) ? "title_bg" : "list_bg");
    if (!_bg)
        return;
    _bg->setScale(Constants::uiScale());
    _bg->setX(runtime::ecma::toInt32(Constants::StageWidth() - _bg->width()) >> 1);
    addChildToLayer(_bg, LAYER_BG);
    if (isSpecial(type))
        buildSpecial(type);
    else
        buildOffer();
}

void ChongZhiPopElementRender::buildSpecial(const std::string& type)
{
    double u = Constants::uiScale();
    if (auto text = components::layout::image(atlas, "title_bg_text")) {
        text->setScale(u);
        text->setX(_bg->x() + (_bg->width() - text->width()) * 0.5);
        text->setY(_bg->y() + 40 * u);
        addChildToLayer(text, LAYER_BG);
    }
    int32_t itemY = 150;
    if (type != "first") {
        _bg->setHeight(_bg->height() + 70 * Constants::RationScreenHeight);
        itemY = 105;
    }
    const runtime::Value& items = _data["items"];
    size_t count = items.isArray() ? items.length() : 0;
    double offset = count == 3 ? 100 : count == 1 ? 240 : 40;
    runtime::Ref<engine::display::DisplayObject> last;
    for (size_t i = 0; i < count; ++i) {
        const runtime::Value& item = items[i];
        int32_t itemId = item["itemid"].toInt32();
        auto icon = addItemIcon(itemId, _poolid, getIconType(itemId), runtime::ecma::toInt32(_bg->mx() + offset + 128 * i), itemY);
        if (!icon)
            continue;
        _icons.push_back(icon);
        last = icon;
        addTextField(item["name"].isNullish() ? "" : item["name"].toString(), icon->x() - 35 * u, icon->y() + 115 * u,
            format({ { "color", 0 }, { "width", 170 * u }, { "height", 40 * u }, { "hAlign", "center" } }));
    }
    if (type == "first")
        return;
    std::string skin = type == "getyuanbao" ? "btn_getyuanbao" : "btn_getlibao";
    _btn = components::layout::button(atlas, skin, skin + "_down");
    _btn->setX(_bg->x() + (runtime::ecma::toInt32(_bg->width() - _btn->width()) >> 1));
    _btn->setY((last ? last->y() : itemY * Constants::RationScreenHeight) + 155 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChongZhiPopElementRender::onTrigger));
    addChildToLayer(_btn, LAYER_BG);
}

void ChongZhiPopElementRender::buildOffer()
{
    double u = Constants::uiScale();
    double y = 34 * u;
    auto look = format({ { "color", 0x442E13 }, { "size", 6 }, { "width", 200 * u }, { "height", 40 * u }, { "bold", true } });
    addIconLabel("icon_rmb", _data["value"].toString(), _bg->x() + 15 * u, y, look, atlas, u);
    auto equals = addTextField("  =", _bg->x() + 105 * u, y, look);
    addIconLabel("icon_yb", _data["yuanbao"].toString(), equals->x() + equals->textBounds().width + 10 * u, y, look, atlas, u);
    addTextField((AppConfig::isIOS ? "   另送" : " 另送") + _data["zengsong"].toString(), _bg->x() + 265 * u, y, look);
    _btn = components::layout::button(atlas, "btn_chongzhi", "btn_chongzhi_down");
    _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChongZhiPopElementRender::onTrigger));
    _btn->setY(runtime::ecma::toInt32(_bg->height() - _btn->height()) >> 1);
    _btn->setX(_bg->x() + _bg->width() - _btn->width() - 10 * u);
    addChildToLayer(_btn, LAYER_BG);
}

void ChongZhiPopElementRender::onTrigger(engine::events::Event&)
{
    std::string type = typeOf(_data);
    auto& client = game::GameClient::inst().client();
    if (type == "getyuanbao") {
        if (client)
            client->modPlayer()->requestFirstChargeYuanbao();
        return;
    }
    if (type == "getlibao") {
        if (client)
            client->modPlayer()->requestFirstChargeLibao();
        return;
    }
    if (recharge::offerDoubling(_data)) {
        common::VQPopUpManager::addPopUp(runtime::make<FirstChongZhiMoreWindow>(_data), true);
        return;
    }
    recharge::queryCoins(runtime::ecma::toInt32(_data["value"].toNumber()),
        runtime::bind(this, [this](int32_t value) { onUpdateRuoqibi(value); }));
}

void ChongZhiPopElementRender::onUpdateRuoqibi(int32_t)
{
    recharge::openPaymentPage(runtime::ecma::toInt32(_data["value"].toNumber()), runtime::ecma::toInt32(_data["zengsong"].toNumber()));
}

}
