/*
 * Builds a head tile from scratch for each crew row and flattens it into one picture. setData
 * stores the row first, because the layout table and the subclass's masked() and badged() read the
 * item through the tile, then drops the old parts, chooses the badge, builds kLayout and redraws.
 * The table's order matters: the count takes its place and size from the badge, which takes its
 * place from the face. Subclasses can later hide the badge or change its number without a rebuild.
 */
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
#include "lumo/ui/components/layout/Vocabulary.h"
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
    // Handles are emptied before each build, so a part whose condition fails for the new item
    // stays empty instead of pointing at the last item's part. The badge region goes too, since
    // hasBadge and the soul mark test it.
    layout::drop(_icon);
    layout::drop(_nameTxt);
    layout::drop(_countBg);
    layout::drop(_countTxt);
    layout::drop(_hunIcon);
    layout::drop(_btn);
    _badgeRegion = nullptr;
}

using namespace layout::vocabulary;

namespace {

// Dereferences without a check: setData returns on a null item and stores the row before it builds
// the layout.
const data::rows::CrewRow& rowOf(const Ctx& c) { return *c.owner<SoulHeadTile>().crewRow(); }

bool hasBadge(const Ctx& c) { return c.owner<SoulHeadTile>().shownBadge() != nullptr; }

}

// The face beneath everything, the name under it; an unmasked tile with a badge carries the
// count on it (and a soul its mark); the mask over all takes the taps.
const layout::Row<SoulHeadTile> SoulHeadTile::kLayout[] = {
    { .name = "icon", .kind = Kind::Custom, .at = 0, .bind = to<&SoulHeadTile::_icon>,
        .make = [](SoulHeadTile&, const Ctx& c) -> DisplayRef {
            return runtime::make<RoleHeadCell>(rowOf(c).role_id, rowOf(c).poolid, false);
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x442E13, .bold = true,
        .vAlign = "top", .width = 105, .height = 40, .y = [](const Ctx& c) { return c.owner<SoulHeadTile>()._settings.nameY * c.r; },
        .touchable = true, .bind = to<&SoulHeadTile::_nameTxt> },
    { .name = "badge", .regionOf = [](const Ctx& c) { return std::string(c.owner<SoulHeadTile>()._badgeRegion); },
        .x = [](const Ctx& c) {
            const auto& tile = c.owner<SoulHeadTile>();
            // On the head, the badge's right edge meets the face's: with c.u at 1, a face at 0
            // that is 100 wide and a badge 30 wide give x = 70.
            return tile._settings.badgeOnHead ? c["icon"].x() + c["icon"].width() * c.u - c.it().width() : 90 * c.rw;
        },
        .y = [](const Ctx& c) { return c.owner<SoulHeadTile>()._settings.badgeOnHead ? c["icon"].y() : 5 * c.r; },
        .when = hasBadge, .bind = to<&SoulHeadTile::_countBg> },
    // Sized on the badge, or as one when its picture is missing.
    { .name = "count", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.has("badge") ? c["badge"].x() : 0; },
        .y = [](const Ctx& c) { return c.has("badge") ? c["badge"].y() : 0; },
        .when = hasBadge, .bind = to<&SoulHeadTile::_countTxt>,
        .make = [](SoulHeadTile& tile, const Ctx& c) -> DisplayRef {
            const double width = c.has("badge") ? c["badge"].width() : 30 * c.u;
            const double height = c.has("badge") ? c["badge"].height() : 30 * c.u;
            // The casts cut the field to whole units, so a badge 37.5 wide gets a field 37 wide.
            auto number = layout::text(double(int32_t(width)), double(int32_t(height)), std::to_string(tile._count),
                lumo::common::VQUtil::getFontDPI(4), tile._settings.badgeColor, tile._settings.badgeBold);
            number->setHAlign("center");
            number->setVAlign("center");
            number->setTouchable(false);
            return number;
        } },
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul", .x = rw(2),
        .y = endAt(105),
        .when = [](const Ctx& c) {
            // The soul mark depends on the badge, so a masked tile never shows it, even for a
            // soul.
            return c.owner<SoulHeadTile>()._badgeRegion && c.owner<SoulHeadTile>()._settings.soulMark && rowOf(c).isSoul;
        },
        .bind = to<&SoulHeadTile::_hunIcon> },
    { .name = "mask", .kind = Kind::Button, .region = "cell_mask", .touch = &SoulHeadTile::onMaskTouch,
        .bind = to<&SoulHeadTile::_btn> },
};

void SoulHeadTile::setData(const Value& value)
{
    // A null item leaves what the tile showed.
    auto item = value.as<data::rows::CrewRow>();
    if (!item)
        return;
    _data = value;
    _row = item;
    removeDis();
    unflatten();
    // A count that is not a number is taken as 0, which still gets a badge if badged() says so.
    _count = item->count.isNumber() ? int64_t(item->count.toNumber()) : 0;
    const bool shown = masked();
    // The region is chosen before the build because the badge, count and soul rows test it. A
    // count of 99 gives bg_point, 100 gives bg_point_big.
    if (badged() && !shown)
        _badgeRegion = badgeRegion(_count);
    layout::build(*this, kLayout, { .atlas = item->atlas.as<engine::textures::TextureAtlas>() });
    if (_nameTxt)
        _nameTxt->setText(data::support::textOf(item->name));
    if (_btn) {
        // An unmasked tile keeps its button at alpha 0 rather than hiding it, as the button is
        // what receives the taps.
        _btn->setAlpha(shown ? 1 : 0);
        // Nothing here enables the button again; the next item gets a new one.
        if (shown && _settings.lockMasked)
            _btn->setIsEnabled(false);
    }
    redraw();
}

// Changes only the parts that were built; shownBadge() goes on returning the chosen picture. The
// tile is flattened by then, so a caller follows this with redraw().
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
    // The face is flattened on its own before the tile is flattened around it.
    unflatten();
    if (_icon)
        _icon->flatten();
    flatten();
}

}
