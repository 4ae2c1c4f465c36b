#include "lumo/ui/displays/title/BaseInfoView.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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

namespace {

using namespace components::layout::vocabulary;

// The experience line: 10 units under the name's text, the bar right of its icon (of the name's
// left where the icon is missing) and 5 units higher.
double expLineY(const Ctx& c)
{
    // One line of the name below it, whether or not the record has named the player yet.
    auto* name = dynamic_cast<TextField*>(&c["name"]);
    double line = 0;
    if (name) {
        const std::string text = name->text();
        if (text.empty())
            name->setText("A");
        line = name->textBounds().height;
        if (text.empty())
            name->setText(text);
    }
    return c["name"].y() + line + 10 * c.u;
}
double expBarX(const Ctx& c)
{
    if (!c.has("expIcon"))
        return c["name"].x();
    return c["expIcon"].x() + c["expIcon"].width();
}

}

// The bar's pictures and name take touches so that a tap anywhere on it reaches the bar.
const components::layout::Row<BaseInfoView> BaseInfoView::kLayout[] = {
    { .name = "badge", .region = "level_bg", .y = r(66) + 10, .touchable = true },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("badge"), .y = r(80),
        .bind = to<&BaseInfoView::_levelTxt>, .make = [](BaseInfoView&, const Ctx& c) -> DisplayRef {
            auto& badge = c["badge"];
            auto labelFont = fonts::FontManager::labelFont();
            auto level = runtime::make<TextField>(static_cast<int32_t>(badge.width()), static_cast<int32_t>(badge.height()), "",
                labelFont ? labelFont->name() : "Verdana", FontSize::H1(), 0xFFFFFE, true);
            level->setHAlign("center");
            level->setVAlign("center");
            return level;
        } },
    { .name = "name", .kind = Kind::Text, .text = "", .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 300, .height = 40, .x = alignLeft("badge", 100),
        .y = r(66) + 38, .touchable = true, .bind = to<&BaseInfoView::_nameTxt> },
    { .name = "expIcon", .shared = &GameUI::atlas_icon, .region = "icon_exp", .x = alignLeft("name"),
        .y = expLineY, .touchable = true, .bind = to<&BaseInfoView::_expIcon> },
    { .name = "exp", .kind = Kind::Custom, .x = expBarX, .y = [](const Ctx& c) { return expLineY(c) - 5 * c.u; },
        .bind = to<&BaseInfoView::_expBar>, .make = [](BaseInfoView& view, const Ctx&) -> DisplayRef {
            auto bar = runtime::make<components::VQProgressBar>(1);
            bar->setTextSize(FontSize::LITTLE_SMALL_2());
            bar->setBgSkin(components::layout::image(view._atlas, "exp_bg"));
            bar->setFillSkin(components::layout::image(view._atlas, "exp_bar"));
            bar->setFontColor(0xFFFFFF);
            return bar;
        } },
};

// The badge of the VIP level shown.
const components::layout::Row<BaseInfoView> BaseInfoView::kVip[] = {
    { .name = "vip", .kind = Kind::Custom, .scale = 1, .x = 86, .y = r(66), .bind = to<&BaseInfoView::_vipImage>,
        .make = [](BaseInfoView& view, const Ctx&) -> DisplayRef {
            return components::layout::image(view._atlas, "icon_vip" + std::to_string(view._vip));
        } },
};

void BaseInfoView::initUI() { components::layout::build(*this, kLayout, { .atlas = _atlas }); }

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
    _vip = value;
    components::layout::build(*this, kVip, { .atlas = _atlas });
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
