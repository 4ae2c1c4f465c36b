#include "lumo/ui/components/listRender/SoulHeadTile.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::components::listRender {

using lumo::common::Constants;
using runtime::Value;

SoulHeadTile::SoulHeadTile(const Settings& settings) : VQListRender(false), _settings(settings)
{
}

double SoulHeadTile::width()
{
    return _settings.width * Constants::uiScale();
}

double SoulHeadTile::height()
{
    return 150 * Constants::uiScale();
}

void SoulHeadTile::removeDis()
{
    for (engine::display::DisplayObject* part : std::initializer_list<engine::display::DisplayObject*> {
             _icon.get(), _nameTxt.get(), _countBg.get(), _countTxt.get(), _hunIcon.get(), _btn.get() }) {
        if (part)
            part->removeFromParent(true);
    }
    _icon = nullptr;
    _nameTxt = nullptr;
    _countBg = nullptr;
    _countTxt = nullptr;
    _hunIcon = nullptr;
    _btn = nullptr;
    _badgeRegion = nullptr;
}

void SoulHeadTile::setData(const Value& value)
{
    // A null item leaves what the tile showed.
    auto item = value.as<data::rows::CrewRow>();
    if (!item)
        return;
    _data = value;
    _row = item;
    const data::rows::CrewRow& row = *item;
    removeDis();
    unflatten();
    const double s = Constants::uiScale();
    auto atlas = row.atlas.as<engine::textures::TextureAtlas>();

    auto name = layout::text(double(int32_t(105 * s)), double(int32_t(40 * s)), "", fonts::FontSize::LITTLE_SMALL(), 0x442E13);
    name->setBold(true);
    name->setVAlign("top");
    name->setY(_settings.nameY * Constants::RationScreenHeight);
    name->setText(data::support::textOf(row.name));
    addChild(name);
    _nameTxt = name;

    auto icon = runtime::make<RoleHeadCell>(row.role_id, row.poolid, false);
    addChildAt(icon, 0);
    _icon = icon;

    auto mask = runtime::make<VQButton>();
    if (auto skin = layout::image(atlas, "cell_mask"))
        mask->setDefaultSkin(skin);
    mask->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SoulHeadTile::onMaskTouch));
    addChild(mask);
    _btn = mask;

    _count = row.count.isNumber() ? int64_t(row.count.toNumber()) : 0;
    bool shown = masked();
    mask->setAlpha(shown ? 1 : 0);
    if (badged() && !shown) {
        _badgeRegion = badgeRegion(_count);
        auto badge = layout::image(atlas, _badgeRegion);
        if (badge) {
            badge->setScale(s);
            if (_settings.badgeOnHead) {
                badge->setX(icon->x() + icon->width() * s - badge->width());
                badge->setY(icon->y());
            } else {
                badge->setX(90 * Constants::RationScreenWidth);
                badge->setY(5 * Constants::RationScreenHeight);
            }
            addChild(badge);
            _countBg = badge;
        }
        double bw = badge ? badge->width() : 30 * s, bh = badge ? badge->height() : 30 * s;
        auto number = layout::text(double(int32_t(bw)), double(int32_t(bh)), std::to_string(_count),
            lumo::common::VQUtil::getFontDPI(4), _settings.badgeColor);
        number->setBold(_settings.badgeBold);
        number->setHAlign("center");
        number->setVAlign("center");
        number->setTouchable(false);
        number->setX(badge ? badge->x() : 0);
        number->setY(badge ? badge->y() : 0);
        addChild(number);
        _countTxt = number;
        if (_settings.soulMark && row.isSoul) {
            if (auto mark = layout::image(GameUI::atlas_icon, "icon_soul")) {
                mark->setScale(s);
                mark->setX(2 * Constants::RationScreenWidth);
                mark->setY(105 * s - mark->height());
                addChild(mark);
                _hunIcon = mark;
            }
        }
        // The mask lies over everything.
        setChildIndex(mask.get(), int32_t(numChildren()) - 1);
    }
    if (shown && _settings.lockMasked)
        mask->setIsEnabled(false);
    redraw();
}

void SoulHeadTile::showBadge(bool shown)
{
    if (_countBg)
        _countBg->setVisible(shown);
    if (_countTxt)
        _countTxt->setVisible(shown);
}

void SoulHeadTile::setBadgeCount(int64_t count)
{
    _count = count;
    if (_countTxt)
        _countTxt->setText(std::to_string(count));
}

void SoulHeadTile::redraw()
{
    unflatten();
    if (_icon)
        _icon->flatten();
    flatten();
}

void SoulHeadTile::dispose()
{
    removeDis();
    VQListRender::dispose();
}

}
