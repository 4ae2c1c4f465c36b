#include "lumo/ui/components/RewardHeaderCell.h"

#include <cmath>
#include <cstdlib>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/display/Scale3Image.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Ref;

RewardHeaderCell::RewardHeaderCell(runtime::Value data, Ref<engine::textures::TextureAtlas> atlas, int32_t poolid)
    : HeaderCellBase(std::move(data), std::move(atlas), poolid)
{
    createUI();
}

const std::vector<std::string>& RewardHeaderCell::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

void RewardHeaderCell::createUI()
{
    double u = Constants::uiScale();
    _bg = layout::image(GameUI::atlas_icon, "head_1");
    if (!_bg)
        return;
    _bg->setScale(u);
    if ((_edge = layout::image(GameUI::atlas_icon, "icon_head_bg"))) {
        _edge->setScale(u);
        _edge->setX(static_cast<int32_t>(_bg->width() - _edge->width()) >> 1);
        _edge->setY(static_cast<int32_t>(_bg->height() - _edge->height()) >> 1);
        _renderWidth = _edge->width();
        _renderHeight = _edge->height();
    }
    auto flag = layout::image(GameUI::atlas_icon, "icon_head_flag");
    if (flag && _edge) {
        flag->setX(_edge->x());
        flag->setY(_edge->y());
    }
    if ((_light = layout::image(GameUI::atlas_icon, "icon_head_edge"))) {
        _light->setVisible(false);
        _light->setScale(u);
        // The glow is centred on the frame and larger than it.
        _light->setX(-std::abs(_bg->width() - _light->width()) * 0.5);
        _light->setY(-std::abs(_bg->height() - _light->height()) * 0.5);
    }
    std::string title = _data.isObject() && !_data["title"].isNullish() ? _data["title"].toString() : " ";
    _text = runtime::make<engine::text::TextField>(static_cast<int32_t>(_bg->width()), static_cast<int32_t>(30 * u), title,
        "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    _text->setVAlign("bottom");
    _text->setHAlign("center");
    _text->setX(_bg->x());
    _text->setY(_bg->y() + _bg->height() - _text->height() - 5 * u);
    _text->setTouchable(false);
    double prizes = _data["prizeNum"].toNumber();
    if (0 < prizes)
        showMessegeTip(static_cast<int32_t>(prizes));
    for (const Ref<engine::display::DisplayObject>& piece : { Ref<engine::display::DisplayObject>(_bg), Ref<engine::display::DisplayObject>(_edge),
             Ref<engine::display::DisplayObject>(flag), Ref<engine::display::DisplayObject>(_light) }) {
        if (piece)
            addChildToLayer(piece, LAYER_BG);
    }
    addChildToLayer(_text, LAYER_TEXT);
    listenOnFrame();
}

void RewardHeaderCell::showMessegeTip(int32_t count)
{
    hideMessegeTip();
    double u = Constants::uiScale();
    std::string digits = std::to_string(count);
    size_t d = std::min<size_t>(digits.size(), 3);
    std::string texture = d == 1 ? "bg_point" : "bg_point" + std::to_string(d);
    Ref<engine::display::DisplayObject> badge;
    if (d < 3) {
        if ((badge = layout::image(GameUI::atlas_icon, texture)))
            badge->setScaleX(u);
    } else if (GameUI::atlas_icon) {
        badge = lumo::common::VQUtil::getScale3Image(texture, runtime::Value(GameUI::atlas_icon), 5, 20);
        badge->setWidth(20 * u * static_cast<double>(digits.size()));
    }
    if (!badge)
        return;
    badge->setHeight(30 * u);
    auto font = fonts::FontManager::labelFont();
    auto label = runtime::make<engine::text::TextField>(static_cast<int32_t>(badge->width() + 60 * u), static_cast<int32_t>(badge->height()),
        digits, font ? font->name() : std::string("Verdana"), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    label->setX(badge->x() - 30 * u);
    label->setY(badge->y());
    _messegeTip = runtime::make<engine::display::Sprite>();
    _messegeTip->addChild(badge);
    _messegeTip->addChild(label);
    _messegeTip->setX(80 * u);
    _messegeTip->setY(10 * u);
    addChildToLayer(_messegeTip, LAYER_TEXT);
}

void RewardHeaderCell::hideMessegeTip()
{
    if (_messegeTip) {
        _messegeTip->removeFromParent(true);
        _messegeTip = nullptr;
    }
}

void RewardHeaderCell::setSelected(bool value)
{
    _selected = value;
    if (_light)
        _light->setVisible(value);
}

void RewardHeaderCell::dispose()
{
    if (!layerScrollContainer()) {
        dropPiece(_bg);
        dropPiece(_edge);
        dropPiece(_light);
        dropPiece(_text);
        dropPiece(_messegeTip);
    }
    HeaderCellBase::dispose();
    _bg = nullptr;
    _edge = nullptr;
    _light = nullptr;
    _text = nullptr;
    _messegeTip = nullptr;
}

}
