#include "lumo/ui/displays/qiyu/LevelPrizeElementRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;

namespace {

constexpr double RENDER_HEIGHT = 116;

// The VIP grade mark of a row, by row id.
struct Mark {
    int32_t id;
    const char* texture;
};
constexpr Mark VIP_MARKS[] = { { 1, "v1" }, { 3, "v2" } };

double halve(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

runtime::Ref<engine::text::TextField> rowText(const std::string& text, double width, uint32_t colour, const char* align)
{
    double u = Constants::uiScale();
    auto field = components::layout::text(std::trunc(width * u), std::trunc(60 * u), text, fonts::FontSize::getFontSizeFromPC(7), colour, true);
    field->setHAlign(align);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

}

LevelPrizeElementRender::LevelPrizeElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas)
    : VQLayerElementRender(std::move(data))
{
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& LevelPrizeElementRender::getLayerNames()
{
    static const std::vector<std::string> names { LAYER_BG, LAYER_GAME_ICON, LAYER_ATLAS, LAYER_TEXT, LAYER_BTN };
    return names;
}

std::string LevelPrizeElementRender::levelIcon(int32_t id) { return "icon_" + std::to_string(id >= 1 && id <= 3 ? id : 4); }

std::string LevelPrizeElementRender::vipMark(int32_t id)
{
    for (const auto& mark : VIP_MARKS) {
        if (mark.id == id)
            return mark.texture;
    }
    return "";
}

void LevelPrizeElementRender::initUI()
{
    double u = Constants::uiScale();
    _renderHeight = RENDER_HEIGHT * u;
    int32_t id = _data["id"].toInt32();
    int32_t level = _data["level"].toInt32();
    auto picture = [&](const runtime::Ref<engine::textures::TextureAtlas>& from, const std::string& name) {
        auto image = components::layout::image(from, name);
        if (image)
            image->setScale(u);
        return image;
    };
    auto bg = picture(atlas, "list_bg");
    if (!bg)
        return;
    bg->setX(halve(Constants::StageWidth() - bg->width()));
    addChildToLayer(bg, LAYER_BG);
    auto centred = [&](engine::display::DisplayObject& piece) { piece.setY(halve(bg->height() - piece.height())); };
    if (auto icon = picture(atlas, levelIcon(id))) {
        icon->setX(bg->x() - 0.15 * icon->width());
        centred(*icon);
        addChildToLayer(icon, LAYER_ATLAS);
    }
    auto point = picture(atlas, "point");
    double anchor = bg->width() - (point ? point->width() : 0) - 75 * u;
    double goldX = anchor + 50 * u;
    if (std::string mark = vipMark(id); !mark.empty()) {
        auto vip = picture(atlas, mark);
        auto plus = picture(atlas, "jia");
        if (vip && plus) {
            vip->setX(anchor + 15 * u);
            vip->setY(35 * u);
            addChildToLayer(vip, LAYER_ATLAS);
            plus->setX(vip->x() + vip->width());
            centred(*plus);
            addChildToLayer(plus, LAYER_ATLAS);
            goldX = plus->x() + plus->width();
        }
    }
    auto gold = picture(GameUI::atlas_icon, "icon_gold");
    double amountX = goldX;
    if (gold) {
        gold->setX(goldX);
        centred(*gold);
        addChildToLayer(gold, LAYER_GAME_ICON);
        amountX = gold->x() + gold->width();
    }
    auto amount = rowText(std::to_string(_data["prize"].toInt32()), 100, 0x442E13, "left");
    amount->setX(amountX);
    amount->setY(halve(bg->height() - fonts::FontSize::getFontSizeFromPC(7)));
    addChildToLayer(amount, LAYER_TEXT);
    // The ideographic space leaves room for the red level number.
    auto caption = rowText("升级到　级送", 300, 0x442E13, "left");
    caption->setX(135 * u);
    caption->setY(amount->y());
    addChildToLayer(caption, LAYER_TEXT);
    auto number = rowText(std::to_string(level), 50, 0xFF0000, "center");
    number->setX(caption->x() + 85 * u);
    number->setY(caption->y());
    addChildToLayer(number, LAYER_TEXT);
    if (_data["geted"].toBoolean())
        return;
    _btn = components::layout::button(atlas, "btn_get", "btn_get_down");
    if (!_btn)
        return;
    if (auto disabled = components::layout::image(atlas, "btn_get_disabled"))
        _btn->setDisabledSkin(disabled);
    _btn->setScale(u);
    _btn->validate();
    _btn->setX(bg->x() + bg->width() - _btn->width() - 10 * u);
    _btn->setY(22 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &LevelPrizeElementRender::onTrigger));
    auto& center = components::VQToolkitControl::center();
    int32_t playerLevel = center && center->player ? center->player->level : 0;
    _btn->setIsEnabled(playerLevel >= level);
    addChildToLayer(_btn, LAYER_BTN);
}

void LevelPrizeElementRender::removeBtn()
{
    if (_btn)
        _btn->setVisible(false);
}

void LevelPrizeElementRender::onTrigger(engine::events::Event& event)
{
    if (!_btn || event.currentTarget() != _btn.get())
        return;
    event.stopPropagation();
    int32_t level = _data["level"].toInt32();
    common::Loading::showLoading(10, "");
    data::support::send([level](net::client::VQClient& client) { client.modLevelPrize()->requestGainPrize(level); });
}

void LevelPrizeElementRender::dispose()
{
    VQLayerElementRender::dispose();
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &LevelPrizeElementRender::onTrigger));
        _btn->removeFromParent(true);
        _btn = nullptr;
    }
}

}
