#include "lumo/ui/displays/title/BaseInfoView.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using engine::text::TextField;
using fonts::FontSize;
using runtime::Ref;

BaseInfoView::BaseInfoView(Ref<engine::textures::TextureAtlas> atlas)
{
    if (!atlas)
        return;
    _atlas = std::move(atlas);
    initUI();
}

void BaseInfoView::initUI()
{
    double u = Constants::uiScale();
    double h = Constants::RationScreenHeight;
    // The bar's pictures take touches so that a tap anywhere on it reaches the bar.
    auto badge = components::layout::image(_atlas, "level_bg", true);
    if (!badge)
        return;
    badge->setScale(u);
    addChild(badge);
    badge->setY(66 * h + 10 * u);
    double w = badge->width(), hb = badge->height();

    auto labelFont = fonts::FontManager::labelFont();
    _levelTxt = runtime::make<TextField>(static_cast<int32_t>(w), static_cast<int32_t>(hb), "",
        labelFont ? labelFont->name() : "Verdana", FontSize::H1(), 0xFFFFFE, true);
    _levelTxt->setX(badge->x());
    _levelTxt->setMy(80);
    _levelTxt->setHAlign("center");
    _levelTxt->setVAlign("center");
    addChild(_levelTxt);

    _nameTxt = runtime::make<TextField>(static_cast<int32_t>(300 * u), static_cast<int32_t>(40 * u), "A", "Verdana",
        FontSize::LITTLE_SMALL(), 0xFFFFFE, true);
    _nameTxt->setHAlign("left");
    _nameTxt->setVAlign("top");
    _nameTxt->setX(badge->x() + 100 * u);
    _nameTxt->setY(66 * h + 38 * u);
    addChild(_nameTxt);

    auto expIcon = _expIcon = components::layout::image(GameUI::atlas_icon, "icon_exp", true);
    double iconRight = _nameTxt->x(), iconY = _nameTxt->y() + _nameTxt->textBounds().height + 10 * u;
    if (expIcon) {
        expIcon->setScale(u);
        expIcon->setX(_nameTxt->x());
        expIcon->setY(iconY);
        addChild(expIcon);
        iconRight = expIcon->x() + expIcon->width();
    }

    _expBar = runtime::make<components::VQProgressBar>(1);
    _expBar->setTextSize(FontSize::LITTLE_SMALL_2());
    _expBar->setBgSkin(components::layout::image(_atlas, "exp_bg"));
    _expBar->setFillSkin(components::layout::image(_atlas, "exp_bar"));
    _expBar->setFontColor(0xFFFFFF);
    addChild(_expBar);
    _expBar->setY(iconY - 5 * u);
    _expBar->setX(iconRight);
}

void BaseInfoView::setLevel(int32_t value)
{
    if (_levelTxt)
        _levelTxt->setText(std::to_string(value));
}

void BaseInfoView::setTeamName(const std::string& value)
{
    if (_nameTxt)
        _nameTxt->setText(value);
}

void BaseInfoView::setNameColor(uint32_t value)
{
    if (_nameTxt)
        _nameTxt->setColor(value);
}

void BaseInfoView::setVip(int32_t value)
{
    components::layout::drop(_vipImage);
    if (value == 0 || !_atlas)
        return;
    double u = Constants::uiScale();
    if (!(_vipImage = components::layout::image(_atlas, "icon_vip" + std::to_string(value))))
        return;
    _vipImage->setScale(u);
    _vipImage->setX(86 * u);
    _vipImage->setY(66 * Constants::RationScreenHeight);
    addChild(_vipImage);
}

void BaseInfoView::setExp(uint32_t current, uint32_t needed)
{
    if (!_expBar)
        return;
    // A level without a next one (or a missing row) needs nothing: no infinite or NaN ratio.
    double ratio = needed == 0 ? (current > 0 ? 1.0 : 0.0) : static_cast<double>(current) / needed;
    _expBar->setValue(ratio);
    _expBar->setText(getStringValue(static_cast<int32_t>(current)) + "/" + getStringValue(static_cast<int32_t>(needed)));
    _expBar->validate();
}

std::string BaseInfoView::getStringValue(int32_t value) { return std::to_string(value); }

void BaseInfoView::dispose()
{
    // The atlas belongs to the atlas manager: the other bars and windows still draw from it.
    _atlas = nullptr;
    Sprite::dispose();
}

}
